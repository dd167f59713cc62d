/*
 * Keeps the user's choices in one QSettings object, whose group is opened by the constructor and
 * never closed, so the keys are relative to it. Getters read the store at each call and replace
 * unusable numbers by defaults; setters end with a sync.
 */
#include "app/settings.h"

namespace verbulon {

namespace {
const QString group = QStringLiteral("ruvazo");
const QString focKey = QStringLiteral("foc");
const QString asdKey = QStringLiteral("asd");
const QString listeKey = QStringLiteral("liste");
const QString listeNomKey = QStringLiteral("listenom");
const QString largeListKey = QStringLiteral("grandeliste");
} // namespace

Settings::Settings() : m_store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zidadi"))
{
    m_store.beginGroup(group);
}

int Settings::readNumber(const QString &key, int fallback) const
{
    bool ok = false;
    // A missing key gives an empty text, which toInt() refuses just as it refuses "abc"; both lead
    // to the fallback, while " 3 " reads as 3.
    const int value = m_store.value(key).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

int Settings::foc() const
{
    return readNumber(focKey, defaultFoc);
}

int Settings::asd() const
{
    const int theme = readNumber(asdKey, defaultAsd);
    // 0 to 5 pass, 6 or -1 gives 5: callers can use the result as a theme index without a check.
    return theme >= 0 && theme < themeCount ? theme : defaultAsd;
}

void Settings::setFoc(bool conjugatedFormsIncluded)
{
    write(focKey, conjugatedFormsIncluded ? QStringLiteral("1") : QStringLiteral("0"));
}

void Settings::setAsd(int theme)
{
    write(asdKey, QString::number(theme));
}

QString Settings::listeStore() const
{
    return m_store.value(listeKey).toString();
}

QString Settings::listeNom() const
{
    return m_store.value(listeNomKey).toString();
}

void Settings::setListe(const QString &store, const QString &name)
{
    // Both keys go together, so that no name is left without its store.
    if (store.isEmpty()) {
        m_store.remove(listeKey);
        m_store.remove(listeNomKey);
        m_store.sync();
        return;
    }
    // Set without a sync of its own: the one in write() below saves the name and the store
    // together.
    m_store.setValue(listeNomKey, name);
    write(listeKey, store);
}

QByteArray Settings::largeListPlace() const
{
    return m_store.value(largeListKey).toByteArray();
}

void Settings::setLargeListPlace(const QByteArray &place)
{
    write(largeListKey, place);
}

void Settings::write(const QString &key, const QVariant &value)
{
    m_store.setValue(key, value);
    m_store.sync();
}

} // namespace verbulon
