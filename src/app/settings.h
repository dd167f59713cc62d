#pragma once

#include <QSettings>
#include <QString>

namespace verbulon {

// The per-user settings, kept in an INI file under the organisation "zidadi", group "ruvazo":
// foc (conjugated forms included, "1", or left out, "0"), asd (the colour theme, "0" to "5"),
// and the word list in force: liste (the store built from the player's own list, none for the
// shipped list) with listenom (the name of that list's file). Written at once when they change;
// nothing is saved at exit. Qt Core only: the command line reads them too. Beside them,
// grandeliste: the large view's place on the screen.
class Settings
{
public:
    static constexpr int defaultFoc = 1;
    static constexpr int defaultAsd = 5;
    static constexpr int themeCount = 6;

    Settings();

    // A stored value the program never writes (not a number, a theme out of range) reads as
    // the default.
    int foc() const;
    int asd() const;
    void setFoc(bool conjugatedFormsIncluded);
    void setAsd(int theme);
    // The word list in force; an empty store is the shipped list.
    QString listeStore() const;
    QString listeNom() const;
    void setListe(const QString &store, const QString &name);
    // The place and size of the large view of the results, as the window saved them; empty
    // until it first opens.
    QByteArray largeListPlace() const;
    void setLargeListPlace(const QByteArray &place);

private:
    int readNumber(const QString &key, int fallback) const;
    void write(const QString &key, const QVariant &value);

    QSettings m_store;
};

} // namespace verbulon
