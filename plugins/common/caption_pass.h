#pragma once
// The caption pass of the plug-in windows. A family lists its captions once, as a
// CaptionTable over its window (or dialog) class: which control receives which caption, in
// the order of its string table. A control is named by its member of the window, a single
// control or element `index` of a control array, so each is written through its own setter
// (FormTabs keeps its own setTabText) and a name the window lacks does not compile.
// ApplyCaptions writes the rows in order; a row whose text number is missing, or whose
// element the window does not have, is skipped alone and its control keeps what it shows.
#include "controls/offscreen/ole_color.h"
#include "plugins/common/caption_table.h"

#include <QGroupBox>
#include <QMenu>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace captions {

namespace detail {

// A menu and a frame have a title, every other control a text.
template <class C> bool setCaption(C* control, const QString& text) {
    if (!control)
        return false;
    if constexpr (std::is_base_of_v<QMenu, C> || std::is_base_of_v<QGroupBox, C>)
        control->setTitle(text);
    else
        control->setText(text);
    return true;
}

// A text the window keeps for later (a message, a word the handlers use).
inline bool setCaption(QString& member, const QString& text) {
    member = text;
    return true;
}

// Element `index` of a ControlArray or of a fixed array of controls; null when it is not there.
template <class A> auto element(const A& array, int index) {
    if constexpr (requires { array(index); }) {
        return array(index);
    } else {
        using Control = typename A::value_type;
        return index >= 0 && std::size_t(index) < array.size() ? array[std::size_t(index)] : Control{};
    }
}

} // namespace detail

template <class Form> class CaptionTable {
public:
    struct Row {
        Pieces pieces;
        bool textless = false; // a setting that takes no text (a back colour)
        std::function<bool(Form&, const QString&)> apply;
    };

    // A single control, or a text the window keeps: one text number, or composed of pieces.
    template <class M, class Owner> void t(M Owner::*control, int number) { c(control, {T(number)}); }
    template <class M, class Owner> void c(M Owner::*control, Pieces pieces) {
        own<Owner>();
        add(std::move(pieces),
            [control](Form& f, const QString& text) { return detail::setCaption(f.*control, text); });
    }

    // Element `index` of a control array.
    template <class A, class Owner> void t(A Owner::*array, int index, int number) {
        c(array, index, {T(number)});
    }
    template <class A, class Owner> void c(A Owner::*array, int index, Pieces pieces) {
        own<Owner>();
        add(std::move(pieces), [array, index](Form& f, const QString& text) {
            return detail::setCaption(detail::element(f.*array, index), text);
        });
    }
    // The same caption on several elements, in the order given: one row each.
    template <class A, class Owner> void t(A Owner::*array, std::initializer_list<int> indices, int number) {
        for (int index : indices)
            t(array, index, number);
    }
    template <class A, class Owner>
    void c(A Owner::*array, std::initializer_list<int> indices, const Pieces& pieces) {
        for (int index : indices)
            c(array, index, pieces);
    }

    // The caption of tab `tab` of a tab control.
    template <class M, class Owner> void tab(M Owner::*tabs, int tab, int number) {
        own<Owner>();
        add({T(number)}, [tabs, tab](Form& f, const QString& text) {
            if (!(f.*tabs))
                return false;
            (f.*tabs)->setTabText(tab, text);
            return true;
        });
    }

    // A text a control keeps under a setter of its own (the mark texts of a gauge), on a
    // single control or on element `index` of a control array.
    template <class M, class Owner, class C>
    void set(M Owner::*control, void (C::*setter)(const QString&), int number) {
        own<Owner>();
        add({T(number)}, [control, setter](Form& f, const QString& text) {
            if (!(f.*control))
                return false;
            ((f.*control)->*setter)(text);
            return true;
        });
    }
    template <class A, class Owner, class C>
    void set(A Owner::*array, int index, void (C::*setter)(const QString&), int number) {
        own<Owner>();
        add({T(number)}, [array, index, setter](Form& f, const QString& text) {
            auto* control = detail::element(f.*array, index);
            if (!control)
                return false;
            (control->*setter)(text);
            return true;
        });
    }
    template <class A, class Owner, class C>
    void set(A Owner::*array, std::initializer_list<int> indices, void (C::*setter)(const QString&),
             int number) {
        for (int index : indices)
            set(array, index, setter, number);
    }

    // The back colour of element `index` of a control array (a legend box).
    template <class A, class Owner> void backColor(A Owner::*array, int index, OLE_COLOR color) {
        own<Owner>();
        Row& row = add({}, [array, index, color](Form& f, const QString&) {
            auto* control = detail::element(f.*array, index);
            if (!control)
                return false;
            control->setBackColor(color);
            return true;
        });
        row.textless = true;
    }

    const std::vector<Row>& rows() const { return rows_; }

private:
    template <class Owner> static constexpr void own() {
        static_assert(std::is_base_of_v<Owner, Form>, "the control is not a member of this window");
    }
    Row& add(Pieces pieces, std::function<bool(Form&, const QString&)> apply) {
        rows_.push_back({std::move(pieces), false, std::move(apply)});
        return rows_.back();
    }

    std::vector<Row> rows_;
};

// Writes the rows of a table into a window, in order; a window that is not there (null) is
// skipped. Returns how many rows were skipped, for tests.
template <class Form> int ApplyCaptions(Form* form, const CaptionTable<Form>& table, const Lookup& lookup) {
    if (!form)
        return int(table.rows().size());
    int skipped = 0;
    for (const auto& row : table.rows()) {
        const std::optional<QString> text = row.textless ? QString() : Compose(row.pieces, lookup);
        if (!text || !row.apply(*form, *text))
            ++skipped;
    }
    return skipped;
}

} // namespace captions
