// SPDX-License-Identifier: MIT
#include "chart/ChartReading.h"

namespace velkora {

// The thread either finds a callback that WhenRead left and calls it outside the lock, or stores
// the data for WhenRead to pick up.
ChartReading::ChartReading(std::function<ChartData()> Read) {
  Reader_ = std::thread([this, Read = std::move(Read)] {
    auto Data = std::make_shared<const ChartData>(Read());
    Done Then;
    {
      const std::lock_guard Lock(Mutex_);
      if (Then_)
        Then = std::move(Then_);
      else
        Data_ = Data;
    }
    if (Then) Then(std::move(Data));
  });
}

// Joining keeps the thread from outliving the members it uses through this.
ChartReading::~ChartReading() {
  Reader_.join();
}

// Under the mutex exactly one side sees the other's value, so Then runs once, outside the lock.
void ChartReading::WhenRead(Done Then) {
  std::shared_ptr<const ChartData> Ready;
  {
    const std::lock_guard Lock(Mutex_);
    if (Data_)
      Ready = std::move(Data_);
    else
      Then_ = std::move(Then);
  }
  if (Ready) Then(std::move(Ready));
}

}  // namespace velkora
