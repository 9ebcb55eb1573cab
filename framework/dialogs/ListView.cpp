/*
 * Builds the list on a tree widget without branches: each row is a top-level item, and what
 * belongs to a column is kept in the header item under data roles. The full heading stays in its
 * role, while the header's text is a fitted copy, recomputed when the column is resized. Rows and
 * columns may be added in either order, since each insertion applies the alignments to what is
 * already there. Copying reads the cells back and prefers a stored number to the one read from the
 * shown text.
 */
#include "ListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

#include <map>

namespace {

// Qt::UserRole itself holds a column's alignment in the header item, so these roles start one
// above it.
constexpr int kHeadingRole = Qt::UserRole + 1; // the full heading; the shown text may be cut
constexpr int kValueRole = Qt::UserRole + 2;   // a cell's full value

} // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setColumnCount(0);
    // Without this the last column would be widened to fill the view instead of keeping the width
    // given to InsertColumn.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setDefaultAlignment(Qt::AlignCenter);
    connect(header(), &QHeaderView::sectionResized, this, [this](int column) { FitHeading(column); });
}

// A vertical scroll bar is not subtracted: a list 300 pixels wide with a frame of 1 gives 298
// whether or not the bar shows.
int ListView::ClientWidth() const {
    return width() - 2 * frameWidth();
}

int ListView::InsertColumn(const QString& heading, Align align, int width) {
    const int column = columnCount();
    setColumnCount(column + 1);
    QTreeWidgetItem* head = headerItem();
    // The roles are set before the width and the alignment are used: QtAlign reads the alignment
    // back, and the resize signal runs FitHeading, which reads the heading.
    head->setData(column, kHeadingRole, heading);
    head->setData(column, Qt::UserRole, int(align));
    head->setTextAlignment(column, QtAlign(column));
    setColumnWidth(column, width);
    // Called here as well because a width equal to the current one sends no resize signal, and the
    // heading would then not be shown.
    FitHeading(column);
    if (column == 0 && accessibleName().isEmpty())
        setAccessibleName(heading); // the first heading is the table's title
    for (int row = 0; row < topLevelItemCount(); ++row)
        topLevelItem(row)->setTextAlignment(column, QtAlign(column));
    return column;
}

QString ListView::ColumnHeading(int column) const {
    return headerItem()->data(column, kHeadingRole).toString();
}

QString ListView::ShownHeading(int column) const {
    return headerItem()->text(column);
}

int ListView::HeadingMargin() const {
    return style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
}

// Adds the same margins that FitHeading takes off: with a margin of 4, a text of 50 pixels needs
// 58, and a column of 58 leaves room for exactly 50.
int ListView::HeadingWidth(const QString& heading) const {
    return header()->fontMetrics().horizontalAdvance(heading) + 2 * HeadingMargin();
}

void ListView::FitHeading(int column) {
    if (column < 0 || column >= columnCount())
        return;
    // Cuts from the stored heading, not from the shown text, so that a column made wider again
    // gets back the letters it lost.
    QTreeWidgetItem* head = headerItem();
    const QString heading = head->data(column, kHeadingRole).toString();
    const int room = columnWidth(column) - 2 * HeadingMargin();
    head->setText(column, header()->fontMetrics().elidedText(heading, Qt::ElideRight, room));
}

// A column without a stored alignment reads as 0, which is Align::Left.
ListView::Align ListView::ColumnAlign(int column) const {
    return Align(headerItem()->data(column, Qt::UserRole).toInt());
}

int ListView::InsertItem(const QString& text) {
    // The constructor appends the item to this list, which then owns it; its index is therefore
    // the last one.
    auto* item = new QTreeWidgetItem(this);
    for (int column = 0; column < columnCount(); ++column)
        item->setTextAlignment(column, QtAlign(column));
    item->setText(0, text);
    return topLevelItemCount() - 1;
}

void ListView::SetItemText(int row, int column, const QString& text) {
    if (row < 0 || row >= topLevelItemCount() || column < 0 || column >= columnCount())
        return;
    topLevelItem(row)->setText(column, text);
}

void ListView::SetItemName(int row, int column, const QString& name) {
    if (row < 0 || row >= topLevelItemCount() || column < 0 || column >= columnCount())
        return;
    topLevelItem(row)->setData(column, Qt::AccessibleTextRole, name);
}

QString ListView::ItemText(int row, int column) const {
    if (row < 0 || row >= topLevelItemCount() || column < 0 || column >= columnCount())
        return {};
    return topLevelItem(row)->text(column);
}

void ListView::SetItemValue(int row, int column, double value) {
    if (row < 0 || row >= topLevelItemCount() || column < 0 || column >= columnCount())
        return;
    topLevelItem(row)->setData(column, kValueRole, value);
}

Qt::Alignment ListView::QtAlign(int column) const {
    switch (ColumnAlign(column)) {
    case Align::Center:
        return Qt::AlignCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QString ListView::CopyText() const {
    return ClipboardTable::TabSeparated(CopyCells());
}

ClipboardTable::Rows ListView::CopyCells() const {
    const auto cell = [this](int row, int column) {
        ClipboardTable::Cell copied = ClipboardTable::FromText(ItemText(row, column).trimmed());
        // A cell given no value has an invalid QVariant here and keeps what FromText made of its
        // text; a stored 0 is valid and is used.
        if (const QVariant value = topLevelItem(row)->data(column, kValueRole); value.isValid())
            copied.value = value.toDouble();
        return copied;
    };
    // The selection comes in no promised order, so the maps sort it by row and then by column.
    // Unselected cells leave no gap: (2,1) and (0,3) give two rows of one cell each, row 0 first.
    std::map<int, std::map<int, ClipboardTable::Cell>> selected; // row, column, cell
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        selected[index.row()][index.column()] = cell(index.row(), index.column());
    ClipboardTable::Rows rows;
    // With nothing selected the whole table goes out: 3 rows give 4 lines, the first holding the
    // full headings even where the header shows them cut. The loop over the selection below then
    // adds nothing.
    if (selected.empty()) {
        QList<ClipboardTable::Cell>& headings = rows.emplace_back();
        for (int column = 0; column < columnCount(); ++column)
            headings.append({ColumnHeading(column), std::nullopt});
        for (int row = 0; row < topLevelItemCount(); ++row) {
            QList<ClipboardTable::Cell>& cells = rows.emplace_back();
            for (int column = 0; column < columnCount(); ++column)
                cells.append(cell(row, column));
        }
    }
    for (const auto& [row, cells] : selected) {
        QList<ClipboardTable::Cell>& copied = rows.emplace_back();
        for (const auto& [column, text] : cells)
            copied.append(text);
    }
    return rows;
}

void ListView::keyPressEvent(QKeyEvent* event) {
    // Taken before the base class sees the key, since its own copy puts just the current cell's
    // text on the clipboard.
    if (event->matches(QKeySequence::Copy)) {
        ClipboardTable::Put(CopyCells());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
