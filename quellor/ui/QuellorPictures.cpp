/*
 * Keeps one fixed table of pictures, pairing each name with the view commands that produce it.
 * Lookup and the name list both walk this table, so a new entry appears in both.
 */
#include "QuellorPictures.h"

#include "QuellorView.h"

#include <QStringList>

const std::vector<QuellorPictures::Picture>& QuellorPictures::All() {
    // Built on the first call and const afterwards, so pointers that Find hands out stay valid
    // while the program runs.
    static const std::vector<Picture> pictures = {
        {"title", "Заставка", [](CQuellorView&) {}, false},
        {"work", "Рабочее поле и отмеченные точки", [](CQuellorView& view) { view.OnStartWork(); }},
        {"equipotentials", "Линии равного потенциала и силовые линии",
         [](CQuellorView& view) {
             // Must come first: while the work mode is 0, OnDraw paints the title picture and
             // returns.
             view.OnStartWork();
             view.OnDrawEquipotentials();
         }},
        {"point-equipotential", "Линия равного потенциала заданной точки",
         [](CQuellorView& view) {
             view.OnStartWork();
             view.DrawPointEquipotential();
         }},
        {"charge-vectors", "Векторы Напряженности в Точке (от зарядов)",
         [](CQuellorView& view) {
             view.OnStartWork();
             view.OnChargeVectors();
         }},
        {"image-vectors", "Векторы Напряженности в Точке (от зеркальных изображений)",
         [](CQuellorView& view) {
             view.OnStartWork();
             view.OnImageVectors();
         }},
        {"resultant-vectors", "Результирующие Векторы Напряженности в Точке",
         [](CQuellorView& view) {
             view.OnStartWork();
             view.OnResultantVectors();
         }},
    };
    return pictures;
}

const QuellorPictures::Picture* QuellorPictures::Find(const QString& name) {
    // The match is exact and case-sensitive: "work" is found, "Work" gives nullptr.
    for (const Picture& picture : All())
        if (picture.name == name)
            return &picture;
    return nullptr;
}

QString QuellorPictures::Names() {
    QStringList names;
    for (const Picture& picture : All())
        names.append(picture.name);
    // Sorts only this local list; the table itself still starts with "title".
    names.sort();
    return names.join('|');
}
