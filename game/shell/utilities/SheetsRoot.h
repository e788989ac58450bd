#pragma once

#include <string>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The grid data of a spreadsheet as its service returns it, from which a sheet-filled configuration
// asset (BaseSheetFetch) fills itself. Nothing fetches a sheet at run time; the assets carry their
// data already. Plain records, read and written by the SDK's JSON.
struct SheetCell {
    std::string formattedValue;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("formattedValue", formattedValue);
    }
};

struct RowData {
    std::vector<SheetCell> values;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("values", values);
    }
};

struct SheetData {
    std::vector<RowData> rowData;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("rowData", rowData);
    }
};

struct SheetProperties {
    std::string title;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("title", title);
    }
};

struct Sheet {
    SheetProperties properties;
    std::vector<SheetData> data;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("properties", properties);
        v("data", data);
    }
};

struct SheetsRoot {
    std::vector<Sheet> sheets;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("sheets", sheets);
    }
};

// A marker type with no content.
struct AsyncRequestKey {};

}  // namespace Game
