// SPDX-License-Identifier: GPL-3.0-or-later
// Every JSON record the app reads from outside: the driver record and the vehicle record of the
// sign-in back end, the port's queue lists and the trip record of the driver's operations. A first
// line naming a record sends the rest to that reader alone (the seeds do this); otherwise the whole
// input goes to every reader. What reads must write and read back to the same record. A new record
// joins kReaders.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "fuzz_support.h"
#include "info/web_records.h"
#include "shell/user_data.h"
#include "shell/vuvuv_records.h"
#include "storage/trip_entry.h"

namespace {

using namespace kelvaro;

void ReadUser(const std::string& body) {
  if (auto user = ReadUserData(body)) {
    auto again = ReadUserData(WriteUserData(*user));
    fuzz::Require(again && *again == *user, "UserData does not read back as it was written");
  }
}

void ReadTrip(const std::string& body) {
  const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded()) return;
  TripEntry trip;
  try {
    trip = TripEntryFromJson(json);
  } catch (const nlohmann::json::exception&) {
    return;  // a value of the wrong type: refused, as promised
  } catch (const std::out_of_range&) {
    return;  // a number that does not fit its field: refused, as promised
  }
  const std::string written = ToJson(trip).dump();
  fuzz::Require(ToJson(TripEntryFromJson(nlohmann::json::parse(written))).dump() == written,
                "TripEntry does not read back as it was written");
}

// The web APIs' answers: read or refused, never a crash; a time read is within the day.
void ReadPrayerTimes(const std::string& body) {
  if (auto response = ReadPrayerTimesResponse(body)) {
    const Timings& t = response->data.timings;
    for (const std::string* time : {&t.Fajr, &t.Dhuhr, &t.Asr, &t.Maghrib, &t.Isha})
      if (auto minutes = ReadApiTimeOfDay(*time))
        fuzz::Require(*minutes >= 0 && *minutes < 1440, "a prayer time outside the day");
  }
}

void ReadWeather(const std::string& body) {
  (void)ReadWeatherResponse(body);
}

void ReadQueue(const std::string& body) {
  if (auto root = ReadVuvuvRoot(body)) {
    auto again = ReadVuvuvRoot(WriteVuvuvRoot(*root));
    fuzz::Require(again && *again == *root, "the queue record does not read back as written");
  }
}

void ReadVehicle(const std::string& body) {
  if (auto vehicle = ReadVehicleOnDatabase(body)) {
    auto again = ReadVehicleOnDatabase(WriteVehicleOnDatabase(*vehicle));
    fuzz::Require(again && *again == *vehicle, "the vehicle record does not read back as written");
  }
}

struct Reader {
  const char* name;
  void (*read)(const std::string& body);
};

const Reader kReaders[] = {
    {"UserData", ReadUser},
    {"TripEntry", ReadTrip},
    {"VuvuvRoot", ReadQueue},
    {"VehicleOnDatabase", ReadVehicle},
    {"PrayerTimesResponse", ReadPrayerTimes},
    {"WeatherResponse", ReadWeather},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  const size_t newline = text.find('\n');
  const std::string first = text.substr(0, newline);
  for (const Reader& reader : kReaders)
    if (newline != std::string::npos && first == reader.name) {
      reader.read(text.substr(newline + 1));
      return 0;
    }
  for (const Reader& reader : kReaders) reader.read(text);
  return 0;
}
