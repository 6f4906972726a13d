// SPDX-License-Identifier: MIT
// The chart's tables read on a thread of their own: the result reaches whoever asks, before or
// after the reading ends, once.
#include "chart/ChartReading.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace velkora {
namespace {

ChartData Named(std::string Text) {
  ChartData Data;
  Data.Problems.push_back({std::move(Text), false});
  return Data;
}

TEST(ChartReadingTest, AskedBeforeTheEndTheResultComesFromTheReadingThread) {
  std::promise<void> Go;
  std::shared_future<void> Started = Go.get_future().share();
  std::promise<std::thread::id> ReadOn;
  std::promise<std::string> Got;
  {
    ChartReading Reading([Started, &ReadOn] {
      Started.wait();
      ReadOn.set_value(std::this_thread::get_id());
      return Named("read");
    });
    Reading.WhenRead([&](std::shared_ptr<const ChartData> Data) {
      EXPECT_EQ(std::this_thread::get_id(), ReadOn.get_future().get());
      Got.set_value(Data->Problems.at(0).Text);
    });
    Go.set_value();
    EXPECT_EQ(Got.get_future().get(), "read");
  }  // the reading is waited for here
}

TEST(ChartReadingTest, AskedAfterTheReadingEndsTheResultStillComes) {
  std::promise<void> Done;
  auto Finished = Done.get_future();
  ChartReading Reading([&Done] {
    Done.set_value();
    return Named("read");
  });
  Finished.wait();
  // The reading thread may still be storing the result: asking now, or later, both deliver it.
  std::string Got;
  std::promise<void> Delivered;
  Reading.WhenRead([&](std::shared_ptr<const ChartData> Data) {
    Got = Data->Problems.at(0).Text;
    Delivered.set_value();
  });
  Delivered.get_future().wait();
  EXPECT_EQ(Got, "read");
}

TEST(ChartReadingTest, AResultNobodyAskedForIsDroppedWithTheReading) {
  std::atomic<bool> Read = false;
  {
    ChartReading Reading([&Read] {
      Read = true;
      return ChartData{};
    });
  }
  EXPECT_TRUE(Read);  // the destructor waited for the reading
}

}  // namespace
}  // namespace velkora
