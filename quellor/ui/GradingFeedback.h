#pragma once

#include <QString>

class CQuellorDoc;

// What the window says after the potentials dialog: how many of the eight lines were accepted, and for
// each refused line and refused extreme how far it is off, |entered − computed| / |computed| in whole
// per cent (GradingRule::Deviation): "Принято линий: 7 из 8; линия 4: отклонение 12 %".
class GradingFeedback {
public:
    static QString Status(const CQuellorDoc& doc);
    // One entry's deviation as shown: "12 %", or "—" against a computed 0 V.
    static QString Percent(float entered, float computed);
};
