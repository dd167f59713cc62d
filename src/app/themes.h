#pragma once

#include <QColor>
#include <array>

namespace verbulon {

// One colour theme: the window, the twelve buttons (all alike) and the ten themed labels, in the
// order Label1, Label9, Label7, Label5, Label6, Label2, Label3, Label4, Label8, nb_anag.
struct Theme
{
    QColor window;
    QColor buttonBackground;
    QColor buttonText;
    std::array<QColor, 10> labelText;
};

inline constexpr int themeCount = 6;

// Themes 0 "Saumon", 1 "Gris-Vert", 2 "Beige", 3 "Rouille", 4 "Bleu de gris", 5 "Printemps".
const Theme &theme(int index);

} // namespace verbulon
