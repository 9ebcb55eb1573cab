/*
 * Keeps the readings in a map sorted by key and drops stale ones by marking: BeginRepaint clears
 * the marks, SetName and SetValue set them again, and EndRepaint removes what is still unmarked.
 */
#include "ViewReadings.h"

void ViewReadings::SetName(int key, const QString& name) {
    Reading& reading = m_readings[key];
    reading.name = name.trimmed();
    reading.shown = true;
}

bool ViewReadings::SetValue(int key, const QString& value, const Rect& box) {
    Reading& reading = m_readings[key];
    const QString trimmed = value.trimmed();
    // A new reading starts with an empty value, so a blank first text is no change; nor is a box
    // that merely moved.
    const bool changed = reading.value != trimmed;
    reading.value = trimmed;
    reading.box = box;
    reading.shown = true;
    return changed;
}

void ViewReadings::Forget(int first, int last) {
    // Both ends are included: 3 and 5 remove keys 3, 4 and 5.
    m_readings.erase(m_readings.lower_bound(first), m_readings.upper_bound(last));
}

void ViewReadings::BeginRepaint() {
    for (auto& [key, reading] : m_readings)
        reading.shown = false;
}

std::vector<int> ViewReadings::EndRepaint() {
    std::vector<int> gone;
    for (auto it = m_readings.begin(); it != m_readings.end();) {
        if (it->second.shown) {
            ++it;
            continue;
        }
        gone.push_back(it->first);
        it = m_readings.erase(it);
    }
    return gone;
}

std::vector<int> ViewReadings::Keys() const {
    std::vector<int> keys;
    for (const auto& [key, reading] : m_readings)
        keys.push_back(key);
    return keys;
}

const ViewReadings::Reading* ViewReadings::Find(int key) const {
    const auto it = m_readings.find(key);
    return it == m_readings.end() ? nullptr : &it->second;
}
