/*
 * Joins the parts that zodiacal_form computes into one string.
 */
#include "drawing/detail/position_text.h"

#include "core/notation.h"

namespace houses::drawing::detail {

std::string position_text(double longitude) {
  const ZodiacalForm form = zodiacal_form(longitude, Minutes::kTruncated);
  if (!form.defined) return "--";
  std::string text = std::to_string(form.h);
  text.append("°");
  text.append(sign_bare(form.j));
  // Minutes keep two digits, so 2 is written 02; degrees are not padded.
  if (form.m < 10) text.push_back('0');
  text.append(std::to_string(form.m));
  text.append("′");
  return text;
}

}  // namespace houses::drawing::detail
