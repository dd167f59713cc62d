/*
 * Takes the window's place for search code under test. A test sets the public fields that the
 * getters hand back, runs a search, then reads what the setters stored. Criteria written by a
 * search go into the same panel that criteriaPanel() returns, so later reads see them. The lists
 * of writes, messages and failures only grow.
 */
#pragma once

#include "search/searchsurface.h"

#include <QStringList>

// A search surface that only records: the searches' effects read back as plain values.
class FakeSurface : public verbulon::SearchSurface
{
public:
    explicit FakeSurface(verbulon::StoreLocation location = {}) : store(std::move(location)) {}

    verbulon::criteria::Panel panel;
    // Unlike entryWrites, this also keeps a text equal to the one already shown.
    QStringList typeTextWrites; // every text written back into the type filter's box
    int structureTicks = 0;
    QString entry;
    // Only real changes are listed: setEntryText() ignores a text equal to the current one, and a
    // test that assigns entry directly adds nothing.
    QStringList entryWrites; // every text written back into the entry box
    QString letterCount = QStringLiteral("n");
    QStringList result;
    int fontSize = 0;
    // Kept sorted by addHidden(), with duplicates side by side.
    QStringList hidden;
    bool busy = false;
    // Stays true once a showBusy() has asked for painting at once, even after hideBusy().
    bool busyPainted = false;
    QString countText;
    bool countShown = false;
    QStringList messages;
    QStringList storeFailures;
    bool exclude = false;
    verbulon::StoreLocation store;

    QString entryText() const override { return entry; }
    void setEntryText(const QString &text) override;
    QString letterCountText() const override { return letterCount; }
    void setLetterCountText(const QString &text) override { letterCount = text; }
    // Returned by value: a caller's copy does not follow later writes.
    verbulon::criteria::Panel criteriaPanel() const override { return panel; }
    void setCellText(int index, const QString &text) override { panel.writeCell(index, text); }
    void setTypeText(const QString &text) override;
    void tickStructure() override;
    void clearResult() override { result.clear(); }
    void addResult(const QString &line) override { result << line; }
    void addResults(const QStringList &lines) override { result << lines; }
    int resultCount() const override { return int(result.size()); }
    void setResultFontSize(int points) override { fontSize = points; }
    void clearHidden() override { hidden.clear(); }
    void addHidden(const QString &line) override;
    QStringList hiddenLines() const override { return hidden; }
    void showBusy(bool paintNow) override;
    void hideBusy() override { busy = false; }
    void setCountText(const QString &text) override { countText = text; }
    void showCount() override { countShown = true; }
    void hideCount() override { countShown = false; }
    void showMessage(const QString &text) override { messages << text; }
    void reportStoreFailure(const QString &message) override { storeFailures << message; }
    bool excludeConjugated() const override { return exclude; }
    verbulon::StoreLocation storeLocation() const override { return store; }
};
