// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "chart/ChartData.h"

namespace velkora {

// Reads the chart's tables on a thread of its own from the moment it is made, so that the reading
// overlaps whatever the program does meanwhile.
class ChartReading {
 public:
  using Done = std::function<void(std::shared_ptr<const ChartData>)>;

  explicit ChartReading(std::function<ChartData()> Read);
  // Waits for the reading to end.
  ~ChartReading();
  ChartReading(const ChartReading&) = delete;
  ChartReading& operator=(const ChartReading&) = delete;

  // Then is called once with the tables read: on the reading thread when it ends, or at once if
  // it has ended already.
  void WhenRead(Done Then);

 private:
  std::mutex Mutex_;
  std::shared_ptr<const ChartData> Data_;  // read, and nobody told yet
  Done Then_;
  std::thread Reader_;
};

}  // namespace velkora
