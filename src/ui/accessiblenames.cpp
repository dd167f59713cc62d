#include "ui/accessiblenames.h"

#include "ui/mainwindowui.h"
#include "ui/picturebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace verbulon::ui {

namespace {

// Set on the labels that only draw a rule.
constexpr const char *decorativeProperty = "verbulonDecorative";

// A link label, or a picture that acts as one, pressed through the accessibility interface as
// by a click.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *link)
        : QAccessibleWidget(link, qobject_cast<PictureBox *>(link) ? QAccessible::Button : QAccessible::Link)
    {}

    QString text(QAccessible::Text t) const override
    {
        const QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return text;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            emit static_cast<LinkLabel *>(widget())->clicked();
    }
};

// Qt asks each installed factory in turn, the last installed first, and falls back on its own
// interfaces for every other widget.
QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new LinkAccessible(static_cast<LinkLabel *>(object));
    if (className == u"QLabel" && object->property(decorativeProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Separator);
    return nullptr;
}

template <std::size_t N> void nameInTurn(const std::array<QLineEdit *, N> &boxes, const QString &name)
{
    for (std::size_t i = 0; i < N; ++i)
        boxes[i]->setAccessibleName(name.arg(i + 1));
}

} // namespace

void setAccessibleNames(MainWindowUi &ui)
{
    QAccessible::installFactory(windowAccessible);

    ui.SaisieCBox->setAccessibleName(QStringLiteral("Saisie"));
    ui.nblettre->setAccessibleName(QStringLiteral("Nombre de lettres"));
    ui.result->setAccessibleName(QStringLiteral("Liste des résultats"));
    ui.PictureSite->setAccessibleName(QStringLiteral("Site web"));
    ui.PictureAide->setAccessibleName(QStringLiteral("Aide"));
    // The boxes have no caption of their own: the label beside each one is its name.
    ui.Label1->setBuddy(ui.ChkFormesConjuguees);
    ui.Label9->setBuddy(ui.ChkType);
    ui.Label2->setBuddy(ui.ChkStructure);
    ui.Combo1->setAccessibleName(QStringLiteral("Longueur minimale"));
    ui.Combo2->setAccessibleName(QStringLiteral("Longueur maximale"));
    ui.ComboType->setAccessibleName(QStringLiteral("Type de recherche"));
    ui.TextType->setAccessibleName(QStringLiteral("Texte du type"));
    ui.Button1->setAccessibleName(QStringLiteral("Étoile"));
    ui.Button2->setAccessibleName(QStringLiteral("Point d'interrogation"));
    nameInTurn(ui.txtNumber, QStringLiteral("Case %1"));
    nameInTurn(ui.oblig, QStringLiteral("Lettre obligatoire %1"));
    nameInTurn(ui.interdit, QStringLiteral("Lettre interdite %1"));
    ui.Line2->setProperty(decorativeProperty, true);
    ui.Label13->setProperty(decorativeProperty, true);
}

} // namespace verbulon::ui
