#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

namespace verbulon {

// The hidden list that keeps the collected lines in ascending order, equal lines side by side:
// letters alphabetically by the user's language rules, letter case deciding only between
// otherwise equal lines, and character-code order for lines of plain capitals.
// Lines are appended as they come and sorted once when first read, instead of one insertion
// into the middle per word.
class HiddenList
{
public:
    HiddenList();

    void clear();
    void add(const QString &line);
    int count() const { return int(m_lines.size()); }
    // line(count()) is the empty text.
    QString line(int index) const;
    // Every line, in order.
    const QStringList &lines() const;

private:
    void sortIfNeeded() const;

    mutable QStringList m_lines;
    mutable bool m_sorted = true;
    QCollator m_collator;
};

} // namespace verbulon
