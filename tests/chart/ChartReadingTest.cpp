// SPDX-License-Identifier: MIT
// The chart's tables read on a thread of their own: the result reaches whoever asks, before or
// after the reading ends, once.
#include "chart/ChartReading.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "chart/ChartTables.h"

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

// A reading dropped while its thread is held in a read of a table: whether the result was
// asked for or not.
struct Drop {
  const char* Name;
  bool Asked;
};

class ChartReadingDroppedMidRead : public testing::TestWithParam<Drop> {};

// The drop returns only once the reading's thread has ended, its files closed; a result asked for
// is delivered once before then, one nobody asked for never, and nothing comes after.
TEST_P(ChartReadingDroppedMidRead, WaitsForTheReadingAndNothingComesAfter) {
  using namespace std::chrono_literals;
  testing_support::ChartTables Tables;
  SystemFileInput Disk(Tables.Dir().string());
  testing_support::GatedFileInput Files(Disk);
  std::atomic<int> Delivered = 0;
  auto Reading = std::make_unique<ChartReading>([&Files] { return ReadChartData(Files); });
  if (GetParam().Asked)
    Reading->WhenRead([&Delivered](std::shared_ptr<const ChartData>) { ++Delivered; });
  if (!Files.ReadHeld(10s)) {
    Files.OpenGate();
    FAIL() << "the reading never read a table";
  }

  struct AtReturn {
    int OpenFiles, ReadsUnderway, Delivered;
  };
  std::promise<AtReturn> Dropped;
  auto Returned = Dropped.get_future();
  std::atomic<bool> Dropping = false;
  std::thread Owner([&] {
    Dropping = true;
    Reading.reset();
    Dropped.set_value({Files.OpenFiles, Files.ReadsUnderway, Delivered});
  });
  while (!Dropping) std::this_thread::yield();
  EXPECT_EQ(Returned.wait_for(100ms), std::future_status::timeout)
      << "the drop returned while its reading was held in a read";
  EXPECT_EQ(Delivered, 0);
  Files.OpenGate();
  const AtReturn At = Returned.get();
  Owner.join();
  EXPECT_EQ(At.OpenFiles, 0);
  EXPECT_EQ(At.ReadsUnderway, 0);
  EXPECT_EQ(At.Delivered, GetParam().Asked ? 1 : 0);
  EXPECT_EQ(Delivered, At.Delivered) << "delivered after the drop returned";
}

INSTANTIATE_TEST_SUITE_P(Results, ChartReadingDroppedMidRead,
                         testing::Values(Drop{"NobodyAsked", false}, Drop{"Asked", true}),
                         [](const auto& Case) { return std::string(Case.param.Name); });

}  // namespace
}  // namespace velkora
