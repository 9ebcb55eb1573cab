#include "QuellorMarks.h"

#include "CsvText.h"
#include "QuellorDoc.h"

#include <vector>

std::string QuellorMarks::Csv(const CQuellorDoc& doc, FieldModel model) {
    const bool exact = model == FieldModel::Exact;
    std::vector<std::string> header = {"n", "x_m", "y_m", "potential_V"};
    if (exact)
        header.push_back("model");
    std::string text = CsvText::Record(header);
    for (int i = 1; i <= doc.m_markCount; ++i) {
        const float potential = doc.MarkPotential(i, model);
        std::vector<std::string> fields = {std::to_string(i), CsvText::Number(doc.m_markX[i]),
                                           CsvText::Number(doc.m_markY[i]), CsvText::Number(potential)};
        if (exact)
            fields.push_back(FieldModelName(model));
        text += CsvText::Record(fields);
    }
    return text;
}
