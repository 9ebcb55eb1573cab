#pragma once

#include "FieldModel.h"

#include <string>

class CQuellorDoc;

// The marked points of a study as a spreadsheet reads them: the header "n,x_m,y_m,potential_V", then
// one record per point in marking order, values to full precision (CsvText). In the exact model the
// potentials are the exact ones and a last column "model" says "exact".
class QuellorMarks {
public:
    static std::string Csv(const CQuellorDoc& doc, FieldModel model = FieldModel::Course);
};
