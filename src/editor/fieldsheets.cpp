/*
 * Builds the controls of both sheets from the rows of the field table and hands them back as an
 * array in table order, which lets callers match a field to its row by index. Each control belongs
 * to its sheet; a Field holds plain pointers to it and to its row. The order for the Tab key is
 * worked out separately, on a copy of that array.
 */
#include "fieldsheets.h"

#include "counterlabel.h"
#include "dropdownlist.h"
#include "fieldedit.h"
#include "flatbutton.h"
#include "pictures.h"
#include "stringtable.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int fieldHeight = 21;
constexpr int captionRise = 16;
constexpr int useTodaySize = 25;
constexpr int useTodayGap = 4;

// The form reads the "Tag" property back to tell which button was clicked, so the property's name
// must match there.
void identify(QWidget *control, const QString &name, int tag)
{
    control->setObjectName(name);
    control->setProperty("Tag", tag);
}

void addCaption(const FieldSpec &spec, QWidget *sheet)
{
    auto *caption = new QLabel(spec.caption.toString(), sheet);
    caption->setObjectName(spec.captionName());
    caption->move(spec.place.left, spec.place.top - captionRise);
    caption->adjustSize();
    caption->setVisible(spec.visible);
}

CounterLabel *addCounter(const FieldSpec &spec, QWidget *sheet)
{
    auto *counter = new CounterLabel(StringTable::rsCharactersLeft.toString(), sheet);
    identify(counter, spec.counterName(), spec.tag);
    counter->move(spec.counter.left, spec.counter.top);
    counter->setVisible(spec.visible);
    return counter;
}

// The button is not kept in the Field. Its Tag alone leads a click back to the row.
void addUseTodayButton(const FieldSpec &spec, QWidget *sheet, const QIcon &calendar)
{
    auto *button = new FlatButton(sheet);
    identify(button, spec.useToday.name.toString(), spec.useToday.tag);
    // Centres the taller button on the field: (21 - 25) / 2 is -2, so it stands out by 2 pixels
    // above and below.
    button->setGeometry(spec.place.left + spec.place.width + useTodayGap,
        spec.place.top + (fieldHeight - useTodaySize) / 2, useTodaySize, useTodaySize);
    button->setIcon(calendar);
    button->setToolTip(u"Use Today"_s);
    // A click leaves the focus where it was, and Tab passes the button by.
    button->setFocusPolicy(Qt::NoFocus);
}

Field addField(const FieldSpec &spec, QWidget *sheet)
{
    addCaption(spec, sheet);
    Field field {.spec = &spec};
    // Exactly one of list and edit gets set, which control() and text() rely on. A list has no
    // counter.
    if (spec.isList()) {
        field.list = new DropDownList(sheet);
        for (const QStringView item : spec.items)
            field.list->addItem(item.toString());
    } else {
        field.counter = addCounter(spec, sheet);
        field.edit = new FieldEdit(sheet);
        field.edit->setDigitsOnly(spec.digitsOnly);
    }
    QWidget *control = field.control();
    identify(control, spec.name.toString(), spec.tag);
    control->setGeometry(spec.place.left, spec.place.top, spec.place.width, fieldHeight);
    control->setVisible(spec.visible);
    return field;
}

} // namespace

QWidget *Field::control() const
{
    // The cast gives both branches a common pointer type, which the conditional operator needs.
    return edit ? static_cast<QWidget *>(edit) : list;
}

QString Field::text() const
{
    return edit ? edit->text() : list->currentText();
}

Fields buildSheets(QWidget *mainSheet, QWidget *httpEquivSheet)
{
    const QIcon calendar = picture(u"icons/calendar");
    Fields fields;
    for (std::size_t i = 0; i < fieldTable.size(); ++i) {
        const FieldSpec &spec = fieldTable[i];
        QWidget *sheet = spec.sheet == Sheet::Main ? mainSheet : httpEquivSheet;
        fields[i] = addField(spec, sheet);
        if (spec.hasUseToday())
            addUseTodayButton(spec, sheet, calendar);
    }
    return fields;
}

// Takes the fields by value, so sorting leaves the caller's table order alone.
QWidgetList inTabOrder(Fields fields)
{
    // Pairs compare by sheet first: tab order 9 on one sheet still comes before tab order 1 on the
    // next.
    const auto rank
        = [](const Field &field) { return std::pair(field.spec->sheet, field.spec->tabOrder); };
    std::sort(fields.begin(), fields.end(),
        [rank](const Field &a, const Field &b) { return rank(a) < rank(b); });
    QWidgetList controls;
    for (const Field &field : fields)
        controls << field.control();
    return controls;
}
