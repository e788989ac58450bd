#pragma once

#include <string>
#include <utility>

#include "game/shell/utilities/SheetsRoot.h"

namespace Game {

// Base of the configuration assets filled from a spreadsheet: the sheet's key and file id set on the
// asset, and the step by which a derived asset fills itself from the sheet's grid data.
class BaseSheetFetch {
public:
    virtual ~BaseSheetFetch() = default;

    const std::string& apiKey() const { return apiKey_; }
    void setApiKey(std::string value) { apiKey_ = std::move(value); }
    const std::string& fileId() const { return fileId_; }
    void setFileId(std::string value) { fileId_ = std::move(value); }

    virtual void ParseData(const SheetsRoot& root) = 0;

private:
    std::string apiKey_;
    std::string fileId_;
};

}  // namespace Game
