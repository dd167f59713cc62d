#pragma once

#include <QValidator>

namespace verbulon::ui {

// The entry box's length limit, in characters as the player sees them (an emoji or a letter
// with a combining accent is one). A line edit's own maximum counts UTF-16 code units, which
// would stop an entry of emoji at half its length.
class EntryLimit : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    // Cuts what goes beyond the limit, just before the cursor; every text is then acceptable.
    State validate(QString &input, int &pos) const override;
};

} // namespace verbulon::ui
