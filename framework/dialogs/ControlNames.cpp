#include "ControlNames.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr int kMaxLabelGap = 6; // dialog units between a label above and its control

int Right(const ControlTemplate& c) {
    return c.x + c.width;
}
int Bottom(const ControlTemplate& c) {
    return c.y + c.height;
}
bool RowsOverlap(const ControlTemplate& a, const ControlTemplate& b) {
    return a.y < Bottom(b) && b.y < Bottom(a);
}
bool ColumnsOverlap(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < Right(b) && b.x < Right(a);
}
bool Contains(const ControlTemplate& outer, const ControlTemplate& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && Right(inner) <= Right(outer) &&
           Bottom(inner) <= Bottom(outer);
}

} // namespace

bool ControlNames::IsNamed(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ReportList || kind == ControlKind::Trackbar ||
           kind == ControlKind::RadioButton;
}

QString ControlNames::NameOf(const std::vector<ControlTemplate>& controls, std::size_t i,
                             const ShownText& text) {
    const ControlTemplate& c = controls[i];
    if (!IsNamed(c.kind))
        return {};
    QStringList parts;
    for (const ControlTemplate* around : {GroupOf(controls, c), LabelOf(controls, c)})
        if (around)
            parts << Bare(text(std::size_t(around - controls.data())));
    if (parts.isEmpty())
        return {}; // the control's own text, if any, names it
    if (c.kind == ControlKind::RadioButton)
        parts << Bare(text(i));
    // A trackbar beside its edit is told apart from it: "U1 (V), slider".
    if (c.kind == ControlKind::Trackbar)
        parts << QCoreApplication::translate("ControlNames", "slider");
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

// The nearest static ending left of the control on a row it shares; else the nearest static ending
// at most kMaxLabelGap above it in a column it shares.
const ControlTemplate* ControlNames::LabelOf(const std::vector<ControlTemplate>& controls,
                                             const ControlTemplate& c) {
    const ControlTemplate* left = nullptr;
    const ControlTemplate* above = nullptr;
    for (const ControlTemplate& s : controls) {
        if (s.kind != ControlKind::Static || (s.style & StyleHidden) != (c.style & StyleHidden))
            continue;
        if (RowsOverlap(s, c) && Right(s) <= c.x && (!left || Right(s) > Right(*left)))
            left = &s;
        const int gap = c.y - Bottom(s);
        if (ColumnsOverlap(s, c) && gap >= 0 && gap <= kMaxLabelGap && (!above || Bottom(s) > Bottom(*above)))
            above = &s;
    }
    return left ? left : above;
}

const ControlTemplate* ControlNames::GroupOf(const std::vector<ControlTemplate>& controls,
                                             const ControlTemplate& c) {
    const ControlTemplate* group = nullptr;
    for (const ControlTemplate& g : controls)
        if (g.kind == ControlKind::GroupBox && Contains(g, c) &&
            (!group || g.width * g.height < group->width * group->height))
            group = &g;
    return group;
}

// "X (м) = " → "X (м)", "Variants of  answer:" → "Variants of answer".
QString ControlNames::Bare(const QString& text) {
    QString bare = text.simplified();
    while (bare.endsWith(u'=') || bare.endsWith(u':'))
        bare = bare.chopped(1).trimmed();
    return bare;
}
