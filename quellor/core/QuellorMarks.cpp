/*
 * Builds the marks table as one string, reading each potential from the study for the chosen
 * model.
 */
#include "QuellorMarks.h"

#include "CsvText.h"
#include "QuellorDoc.h"

#include <vector>

std::string QuellorMarks::Csv(const CQuellorDoc& doc, FieldModel model) {
    std::string text = CsvText::Record({"n", "x_m", "y_m", "potential_V", "model"});
    // Marks are stored from element 1; a study without any gives the heading alone.
    for (int i = 1; i <= doc.m_markCount; ++i) {
        const float potential = doc.MarkPotential(i, model);
        text += CsvText::Record({std::to_string(i), CsvText::Number(doc.m_markX[i]),
                                 CsvText::Number(doc.m_markY[i]), CsvText::Number(potential),
                                 FieldModelName(model)});
    }
    return text;
}
