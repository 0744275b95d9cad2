#pragma once
#include "models/kundli_model.h"
#include "scenes/sudarshan_chakra_scene.h"

#include <QWidget>

// The Sudarshan chakra: the chart read from the ascendant, the Moon and the
// Sun as three concentric rings, beside the synthesis of the twelve houses.
// Built once per chart; a language change gives the painted wheel and
// matrix their words again.
namespace vt {

class SceneWidget;
class ScenePanel;

class SudarshanChakraTab : public QWidget {
    Q_OBJECT
public:
    explicit SudarshanChakraTab(const KundliResult &chart, QWidget *parent = nullptr);

private:
    void applyTexts();
    SudarshanView m_view;
    SudarshanSynthesisTexts m_texts;
    SceneWidget *m_wheel = nullptr;
    ScenePanel *m_matrix = nullptr;
};

} // namespace vt
