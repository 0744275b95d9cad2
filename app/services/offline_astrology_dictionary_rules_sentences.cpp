#include "services/offline_astrology_dictionary_rules.h"

namespace vt::dict {

const std::vector<Rule> &rulesB29to57() {
    static const std::vector<Rule> rules;
    return rules;
}

} // namespace vt::dict
