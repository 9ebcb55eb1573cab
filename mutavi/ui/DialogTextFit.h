#pragma once

class Dialog;

// The platform's fonts and radio circles are wider than the old ones the templates were laid out for,
// so a few texts would be clipped at the sizes the templates give. Positions stay as the templates
// have them: a static whose text does not fit is widened to its text from the same left edge, and a
// radio button whose label does not fit gets a narrower gap between its circle and its label. An edit
// whose text is wider than the edit (the quiz's longer options) shows the whole text as its tooltip.
class DialogTextFit {
public:
    static void Apply(const Dialog& dialog);
};
