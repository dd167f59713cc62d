/*
 * Holds the colour themes as a constant table and hands them out by reference. Each row gives
 * make() eight colours, which it spreads over the thirteen of a Theme.
 */
#include "app/themes.h"

namespace verbulon {

namespace {

// The six labels of the criteria panel share one colour in every theme.
Theme make(QColor window, QColor buttonBackground, QColor buttonText, QColor label1, QColor label9, QColor panel,
           QColor label8, QColor count)
{
    // The ten label colours are found by position, so this order must stay the one listed at
    // Theme; panel fills positions 2 to 7.
    return {window,
            buttonBackground,
            buttonText,
            {label1, label9, panel, panel, panel, panel, panel, panel, label8, count}};
}

const QColor lightGoldenrodYellow(250, 250, 210);
const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor maroon(128, 0, 0);
const QColor darkViolet(148, 0, 211);
const QColor dimGray(105, 105, 105);
const QColor wheat(237, 213, 180);

// A row's position is the theme's number. A row too few still compiles and leaves a theme of
// invalid colours, so rows and themeCount change together, along with the separate
// Settings::themeCount.
const std::array<Theme, themeCount> themes{
    make({197, 135, 129}, lightGoldenrodYellow, black, white, white, white, white, white),
    make({124, 114, 90}, {250, 250, 169}, black, wheat, wheat, wheat, wheat, wheat),
    make({222, 208, 126}, lightGoldenrodYellow, black, darkViolet, darkViolet, darkViolet, darkViolet, {0, 64, 0}),
    make({210, 180, 140}, lightGoldenrodYellow, maroon, white, dimGray, dimGray, black, black),
    make({134, 153, 142}, lightGoldenrodYellow, black, wheat, wheat, wheat, wheat, wheat),
    make({166, 217, 128}, white, black, black, dimGray, {95, 95, 95}, white, white),
};

} // namespace

const Theme &theme(int index)
{
    // at() throws for an index outside the table; a negative one turns into a huge size_t and
    // throws too.
    return themes.at(std::size_t(index));
}

} // namespace verbulon
