#pragma once

#include "FieldModel.h"

#include <string>

class CQuellorDoc;

// The marked points of a study as a spreadsheet reads them: the header "n,x_m,y_m,potential_V,model",
// then one record per point in marking order, values to full precision (CsvText), the last column the
// model of the potentials ("course" or "exact"), so that files of both models merge column by column.
class QuellorMarks {
public:
    static std::string Csv(const CQuellorDoc& doc, FieldModel model = FieldModel::Course);
};
