#pragma once

#include "Geometry.h"

#include <QString>

#include <map>
#include <vector>

// The named texts a view shows (a panel's boxes, a meter's reading), as a screen reader reads them:
// each under a key of the view's choosing, in key order, with the box it is shown in (view pixels).
// A repaint of the whole view marks every reading stale; those not shown again by its end are gone.
class ViewReadings {
public:
    struct Reading {
        QString name;
        QString value;
        Rect box;
        bool shown = true; // shown since the latest repaint began
    };

    // Texts are kept without their padding blanks. SetValue tells whether the value changed.
    void SetName(int key, const QString& name);
    bool SetValue(int key, const QString& value, const Rect& box);
    void Forget(int first, int last);
    void BeginRepaint();
    // Removes the readings not shown during the repaint and returns their keys.
    std::vector<int> EndRepaint();

    std::vector<int> Keys() const;
    const Reading* Find(int key) const;
    bool Contains(int key) const { return Find(key) != nullptr; }

private:
    std::map<int, Reading> m_readings;
};
