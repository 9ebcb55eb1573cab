#include "QuellorMarks.h"

#include "CsvText.h"
#include "QuellorDoc.h"

std::string QuellorMarks::Csv(const CQuellorDoc& doc) {
    std::string text = CsvText::Record({"n", "x_m", "y_m", "potential_V"});
    for (int i = 1; i <= doc.m_markCount; ++i)
        text += CsvText::Record({std::to_string(i), CsvText::Number(doc.m_markX[i]),
                                 CsvText::Number(doc.m_markY[i]), CsvText::Number(doc.m_markPotential[i])});
    return text;
}
