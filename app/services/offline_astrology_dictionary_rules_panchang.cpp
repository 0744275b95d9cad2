#include "services/offline_astrology_dictionary_rules.h"

namespace vt::dict {

const std::vector<Rule> &rulesA31to58() {
    static const std::vector<Rule> rules;
    return rules;
}

} // namespace vt::dict
