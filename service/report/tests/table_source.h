/*
 * Answers the report's ProtocolSource queries from in-memory tables keyed by control name and
 * index, so the section builders can be tested without a window. Tests fill the public maps
 * directly or through set and setDialog; each override is one lookup that falls back to empty,
 * shown or 0 when the key is missing.
 */
#pragma once
// The report's view of a device window given as tables: captions by control and index, hidden
// controls, check-box values and dialog captions. Anything not in a table is empty, shown, 0.
#include "service/report/protocol_source.h"

#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace reporttest {

using Key = std::pair<QString, int>;

struct TableSource : report::ProtocolSource {
    QString title;
    std::map<Key, QString> captions;
    std::map<int, QString> tabs;
    std::set<Key> hidden;
    std::map<Key, int> values;
    std::map<std::tuple<QString, QString, int>, QString> dialogs;

    void set(const char* control, int index, const QString& text) {
        captions[{QString::fromLatin1(control), index}] = text;
    }
    // Controls without an index are stored under index -1, so lookups for them must also pass -1.
    void set(const char* control, const QString& text) { set(control, -1, text); }
    void setDialog(const char* form, const char* control, int index, const QString& text) {
        dialogs[{QString::fromLatin1(form), QString::fromLatin1(control), index}] = text;
    }

    QString caption(const QString& control, int index) const override {
        // The empty control name always answers the title, whatever the index.
        if (control.isEmpty())
            return title;
        const auto it = captions.find({control, index});
        return it == captions.end() ? QString() : it->second;
    }
    QString tabCaption(int tab) const override {
        const auto it = tabs.find(tab);
        return it == tabs.end() ? QString() : it->second;
    }
    // Only the exact pair hides a control: hiding index 1 leaves index 0 shown.
    bool shown(const QString& control, int index) const override { return !hidden.count({control, index}); }
    int value(const QString& control, int index) const override {
        const auto it = values.find({control, index});
        return it == values.end() ? 0 : it->second;
    }
    QString dialogCaption(const QString& form, const QString& control, int index) const override {
        const auto it = dialogs.find({form, control, index});
        return it == dialogs.end() ? QString() : it->second;
    }
};

} // namespace reporttest
