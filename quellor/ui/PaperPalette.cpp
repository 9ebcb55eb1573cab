/*
 * Picks a paper colour from the screen colour and its role, area or line.
 */
#include "PaperPalette.h"

namespace {
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kGrey{192, 192, 192};
} // namespace

Rgb PaperPalette::Colour(Rgb colour, ColourRole role) {
    // Areas and lines need opposite results: a white line on a black strip becomes a black line on
    // white.
    const bool area = role == ColourRole::Fill || role == ColourRole::TextGround;
    if (colour == kBlack)
        return area ? kWhite : kBlack;
    if (colour == kWhite)
        return area ? kWhite : kBlack;
    if (colour == kGreen)
        return area ? kWhite : Rgb{0, 130, 0};
    if (colour == kGrey)
        return area ? Rgb{235, 235, 235} : Rgb{110, 110, 110};
    return colour;
}
