#pragma once

#include <QString>

#include <functional>
#include <vector>

class CQuellorView;

// The pictures of a study that scripts render and the lab report shows: each a name for the command
// line, a title and the commands that draw it on a freshly painted view (title picture shown).
class QuellorPictures {
public:
    struct Picture {
        QString name;
        QString title;
        std::function<void(CQuellorView&)> draw;
        bool inReport = true;
    };

    static const std::vector<Picture>& All();
    // nullptr for an unknown name.
    static const Picture* Find(const QString& name);
    // The names in alphabetical order: "charge-vectors|equipotentials|...".
    static QString Names();
};
