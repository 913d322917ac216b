#pragma once

namespace curbside {

// How a record's field meets data, given as the third argument of visit in a record's visitFields (see
// record_codec.h): a required field must be present and not null; an output field is written back, so that a
// printed record shows it, but refused when data sets it.
enum class FieldUse { Optional, Required, Output };

}  // namespace curbside
