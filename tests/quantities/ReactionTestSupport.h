// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "numeric/NumericText.h"
#include "quantities/ReactionEnergies.h"

namespace velkora::testing_support {

// "*" for a value not calculable, else the value's text, "#" for an estimate and " ± " with the
// uncertainty's text if it has one: "-13.717# ± 2".
inline std::string Described(const MeasuredValue& Measured) {
  if (Measured.Status == QuantityStatus::NotCalculable)
    return Measured.Uncertainty ? "* with an uncertainty" : "*";
  std::string Text = QuantityText(Measured.Value);
  if (Measured.Status == QuantityStatus::Estimated) Text += '#';
  if (Measured.Uncertainty) Text += " ± " + QuantityText(*Measured.Uncertainty);
  return Text;
}

using Descriptions = std::array<std::string, ReactionColumnCount>;

inline Descriptions Described(const ReactionValues& Values) {
  Descriptions Texts;
  for (std::size_t Column = 0; Column < ReactionColumnCount; ++Column)
    Texts[Column] = Described(Values[Column]);
  return Texts;
}

}  // namespace velkora::testing_support
