#pragma once

#include "core/localization/Localization.h"

namespace arkon {

/// Something that shows text, and reads it again only when the language has changed:
///     void Sign::DoLocalize() {
///         if (!BeginLocalize()) return;
///         title = Localization::GetString("Sign", "title");
///     }
class ILocalized {
public:
    virtual ~ILocalized() = default;

    virtual void DoLocalize() = 0;

    /// The texts have been read at least once.
    bool IsLocalized() const { return isLocalized; }
    /// The language of the texts held.
    Localization::Languages CurrentLanguage() const { return curLanguage; }

protected:
    /// False when the texts held are already in the current language; otherwise records that they are about to be.
    bool BeginLocalize() {
        if (isLocalized && curLanguage == Localization::GetLanguage()) return false;
        curLanguage = Localization::GetLanguage();
        isLocalized = true;
        return true;
    }

private:
    bool isLocalized = false;
    Localization::Languages curLanguage = Localization::Languages::None;
};

}  // namespace arkon
