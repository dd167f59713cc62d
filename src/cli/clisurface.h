#pragma once

#include "results/hiddenlist.h"
#include "search/searchsurface.h"

#include <QStringList>

namespace verbulon {

// The search surface of the command line: it keeps what the window would show, so that the
// final result list, count label and messages can be written out once the search has ended.
class CliSurface : public SearchSurface
{
public:
    CliSurface(StoreLocation location, bool excludeConjugated);

    // Types the letter count as the player would; the box corrects it for the entry's length.
    void typeLetterCount(const QString &text);

    // The criteria panel, for filling it as the player would.
    criteria::Panel &panel() { return m_panel; }

    QStringList resultLines() const { return m_result; }
    // The count label's text when the search left it shown, else empty.
    QString shownCount() const { return m_countShown ? m_countText : QString(); }
    QStringList messages() const { return m_messages; }
    QStringList storeFailures() const { return m_storeFailures; }

    QString entryText() const override { return m_entry; }
    void setEntryText(const QString &text) override;
    QString letterCountText() const override { return m_letterCount; }
    void setLetterCountText(const QString &text) override { typeLetterCount(text); }
    criteria::Panel criteriaPanel() const override { return m_panel; }
    void setCellText(int index, const QString &text) override { m_panel.writeCell(index, text); }
    void setTypeText(const QString &text) override { m_panel.writeTypeText(text); }
    void tickStructure() override { m_panel.structure = true; }
    void clearResult() override { m_result.clear(); }
    void addResult(const QString &line) override { m_result.append(line); }
    // An empty list takes the lines as they are, shared, without copying them one by one.
    void addResults(const QStringList &lines) override
    {
        if (m_result.isEmpty())
            m_result = lines;
        else
            m_result.append(lines);
    }
    int resultCount() const override { return int(m_result.size()); }
    void setResultFontSize(int) override {}
    void clearHidden() override { m_hidden.clear(); }
    void addHidden(const QString &line) override { m_hidden.add(line); }
    QStringList hiddenLines() const override { return m_hidden.lines(); }
    void showBusy(bool) override {}
    void hideBusy() override {}
    void setCountText(const QString &text) override { m_countText = text; }
    void showCount() override { m_countShown = true; }
    void hideCount() override { m_countShown = false; }
    void showMessage(const QString &text) override { m_messages.append(text); }
    void reportStoreFailure(const QString &message) override { m_storeFailures.append(message); }
    bool excludeConjugated() const override { return m_excludeConjugated; }
    StoreLocation storeLocation() const override { return m_location; }

private:
    StoreLocation m_location;
    bool m_excludeConjugated;
    QString m_entry;
    QString m_letterCount = QStringLiteral("n");
    criteria::Panel m_panel;
    QStringList m_result;
    HiddenList m_hidden;
    QString m_countText;
    bool m_countShown = false;
    QStringList m_messages;
    QStringList m_storeFailures;
};

} // namespace verbulon
