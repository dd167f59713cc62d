#pragma once

#include "search/criteriainput.h"
#include "store/storelocation.h"

#include <QString>
#include <QStringList>

namespace verbulon {

// What a search sees of the program around it. The main window implements it with its
// controls, the command line with its standard streams; every search drives it in the same
// order, so the two cannot drift apart.
class SearchSurface
{
public:
    virtual ~SearchSurface() = default;

    // The entry box. Writing a text runs the box's own change rules before returning.
    virtual QString entryText() const = 0;
    virtual void setEntryText(const QString &text) = 0;
    // The letter count of the "lettres" search, as it stands in its box. Writing it runs the
    // box's own rule, which corrects a count that does not fit the entry.
    virtual QString letterCountText() const = 0;
    virtual void setLetterCountText(const QString &text) = 0;

    // The criteria panel as it stands. The criteria search writes back into it: a cell, the type
    // filter's text, the structure filter's tick; each write runs the panel's own change rules
    // before returning, and writing what a box already holds runs nothing.
    virtual criteria::Panel criteriaPanel() const = 0;
    virtual void setCellText(int index, const QString &text) = 0;
    virtual void setTypeText(const QString &text) = 0;
    virtual void tickStructure() = 0;

    // The visible result list.
    virtual void clearResult() = 0;
    virtual void addResult(const QString &line) = 0;
    // The lines added one after the other, in their order.
    virtual void addResults(const QStringList &lines) = 0;
    virtual int resultCount() const = 0;
    virtual void setResultFontSize(int points) = 0;

    // The hidden list that keeps the collected words sorted.
    virtual void clearHidden() = 0;
    virtual void addHidden(const QString &line) = 0;
    // Every line of the hidden list, in its order.
    virtual QStringList hiddenLines() const = 0;

    // The busy label and the count label under the list.
    virtual void showBusy(bool paintNow) = 0;
    virtual void hideBusy() = 0;
    virtual void setCountText(const QString &text) = 0;
    virtual void showCount() = 0;
    virtual void hideCount() = 0;

    // A refusal: a message box titled "Verbulon" with an OK button.
    virtual void showMessage(const QString &text) = 0;
    // The word store failed; the message names the failure.
    virtual void reportStoreFailure(const QString &message) = 0;

    // True when conjugated verb forms are left out of the searches.
    virtual bool excludeConjugated() const = 0;
    virtual StoreLocation storeLocation() const = 0;
};

} // namespace verbulon
