#pragma once

#include "DialogTemplate.h"

#include <QString>

#include <functional>
#include <vector>

// The accessible names of a template's controls, found as a reader of the dialog finds them: an
// edit, list, trackbar or radio button is named by its label — the nearest static to its left on
// its row, else the static just above it — after the title of the smallest group box around it
// ("Первый Провод, X (м)"); a radio button adds its own text. (A template entry's own name is the
// dialog's to take instead.) Texts are the ones the controls show, without the trailing "=" or ":".
class ControlNames {
public:
    // The text control i shows (a static's text, a group box's title).
    using ShownText = std::function<QString(std::size_t)>;

    // The name of control i; empty when the control needs none or nothing labels it.
    static QString NameOf(const std::vector<ControlTemplate>& controls, std::size_t i, const ShownText& text);

    // Whether a control of this kind is named from its surroundings.
    static bool IsNamed(ControlKind kind);

private:
    static const ControlTemplate* LabelOf(const std::vector<ControlTemplate>& controls,
                                          const ControlTemplate& c);
    static const ControlTemplate* GroupOf(const std::vector<ControlTemplate>& controls,
                                          const ControlTemplate& c);
    static QString Bare(const QString& text);
};
