// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include "conversions/convert_error.h"
#include "storage/in_out_error.h"

#include <string>

namespace catalog::testing {

// How an action ended: with no error, or with one of the catalogue's two errors.
struct TRaised {
    enum class TKind { Nothing, InOutError, ConvertError };

    TKind Kind = TKind::Nothing;
    int Code = 0; // an EInOutError's code, 0 otherwise
    std::string Message;

    // "" when nothing was raised, "code 5: File access denied" for an EInOutError,
    // "convert: <message>" for an EConvertError.
    std::string Text() const;
};

// Runs the action and catches either error of the catalogue; any other exception goes
// on, so a test sees it as the failure it is.
template <typename Action> TRaised RaisedBy(Action&& action) {
    try {
        action();
    } catch (const EInOutError& error) {
        return {TRaised::TKind::InOutError, error.Code(), error.what()};
    } catch (const EConvertError& error) {
        return {TRaised::TKind::ConvertError, 0, error.what()};
    }
    return {};
}

// The error an action raises as text, as TRaised::Text gives it.
template <typename Action> std::string ErrorOf(Action&& action) {
    return RaisedBy(action).Text();
}

// The code of the EInOutError an action raises; 0 when it raises none.
template <typename Action> int CodeOf(Action&& action) {
    return RaisedBy(action).Code;
}

} // namespace catalog::testing
