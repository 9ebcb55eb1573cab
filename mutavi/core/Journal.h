#pragma once

#include "JournalRow.h"

#include <cstddef>
#include <utility>
#include <vector>

class BenchLayout;
class CoilModel;

// The measurement journal: the readings in the order they were taken; a row's number is its place,
// from 1.
class Journal {
public:
    // The reading of the bench as it stands: the coil at the layout's X, the meters as they show it.
    static JournalRow Reading(CoilModel model, const BenchLayout& layout);

    // The most rows a journal holds: far more than a lab session takes, few enough that a file of them is
    // read and plotted at once.
    static constexpr std::size_t kMaxRows = 10000;

    Journal() = default;
    explicit Journal(std::vector<JournalRow> rows) : m_rows(std::move(rows)) {}

    // Appends a row; false (and nothing added) when the journal is full.
    bool Add(const JournalRow& row) {
        if (m_rows.size() >= kMaxRows)
            return false;
        m_rows.push_back(row);
        return true;
    }
    bool full() const { return m_rows.size() >= kMaxRows; }
    // Puts the row at index (from 0; the size appends it); false when index is past the end.
    bool Insert(std::size_t index, const JournalRow& row);
    // Removes the row at index (from 0); false when there is none.
    bool Remove(std::size_t index);
    void Clear() { m_rows.clear(); }

    const std::vector<JournalRow>& rows() const { return m_rows; }
    // Each row's series, from 0: rows of the same parameters (JournalRow::SameParameters) are one
    // series, numbered in the order the series first appear.
    std::vector<std::size_t> Series() const;
    bool empty() const { return m_rows.empty(); }
    std::size_t size() const { return m_rows.size(); }

private:
    std::vector<JournalRow> m_rows;
};
