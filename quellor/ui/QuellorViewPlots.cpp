// The field plots of the view: equipotential and field lines, field-strength vectors at the given point.
#include "QuellorView.h"

void CQuellorView::OnDrawEquipotentials() {}

void CQuellorView::OnResultantVectors() {}

void CQuellorView::OnChargeVectors() {}

void CQuellorView::OnImageVectors() {}

void CQuellorView::DrawFieldLines() {}

void CQuellorView::DrawPointEquipotential() {}

void CQuellorView::DrawArrow(int, int, int, int, Canvas&) {}
