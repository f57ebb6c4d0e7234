/*
 * Copies a racer into Qt strings for QML, with absent optional fields becoming empty and the speed
 * an int.
 */
#include "PracticeRacerValue.h"

#include "app/support/TextConversion.h"

namespace keystrel {

PracticeRacerValue::PracticeRacerValue(const Racer& racer)
    : name(qText(racer.name)), countryCode(qText(racer.countryCode.value_or(""))),
      pictureURL(qText(racer.pictureURL.value_or(""))), avatarID(qText(racer.avatarID.value_or(""))),
      wpm(static_cast<int>(racer.wpm)) {}

} // namespace keystrel
