#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes salat.db, the read-only asset that carries the PrayerTimes table for Malé.

Every time is in whole minutes after local midnight (UTC+5, no daylight saving). The sun
comes from PyEphem, with refraction switched off (pressure 0) so that every altitude below
is geometric:

  Fajuru   sun's centre 19 degrees below the horizon, morning
  Sunrise  one minute before the standard rising (centre at -0:50, i.e. -0.833 degrees)
  Dhuhr    the sun's transit
  Asr      shadow of an object = its length + its noon shadow (Shafi'i)
  Maghrib  two minutes after the standard setting
  Isha     sun's centre 18 degrees below the horizon, evening

The table is read by day number (0 on 1 January) in every year, so it is computed for a
leap year, where every day number from 0 to 365 exists. The output is byte-identical on
every run: no time stamps, fixed page settings, written into a fresh file and vacuumed.
"""

import argparse
import datetime
import math
import os
import sqlite3
import sys

import ephem

LATITUDE = "4.1755"
LONGITUDE = "73.5093"
UTC_OFFSET = datetime.timedelta(hours=5)
CATEGORY_ID = 57
BASE_YEAR = 2024  # a leap year: day numbers 0 to 365
FAJR_ALTITUDE = "-19"
ISHA_ALTITUDE = "-18"
RISE_SET_ALTITUDE = "-0:50"  # refraction 0:34 plus the sun's mean semi-diameter 0:16
SUNRISE_OFFSET_MINUTES = -1
MAGHRIB_OFFSET_MINUTES = 2
ASR_SHADOW_FACTOR = 1.0

# Event names of the raw astronomy, in the order of the day.
EVENTS = ("fajr", "sunrise", "transit", "asr", "sunset", "isha")


def observer():
    obs = ephem.Observer()
    obs.lat = LATITUDE
    obs.lon = LONGITUDE
    obs.elevation = 0
    obs.pressure = 0  # no refraction: altitudes are geometric
    return obs


def local_midnight_utc(day):
    """Local midnight of day (a datetime.date) as an ephem date (UTC)."""
    midnight = datetime.datetime(day.year, day.month, day.day) - UTC_OFFSET
    return ephem.Date(midnight)


def asr_altitude(noon_altitude, factor=ASR_SHADOW_FACTOR):
    """Altitude at which a shadow is factor times the object plus the noon shadow."""
    noon_shadow = math.tan(math.pi / 2 - noon_altitude)
    return math.atan(1.0 / (factor + noon_shadow))


def crossing(obs, sun, altitude, start, rising):
    """First time after start when the sun's centre passes altitude, rising or setting."""
    obs.horizon = altitude
    obs.date = start
    if rising:
        return obs.next_rising(sun, start=start, use_center=True)
    return obs.next_setting(sun, start=start, use_center=True)


def day_events(day):
    """Raw event times of one local day, in seconds after local midnight (floats)."""
    obs = observer()
    sun = ephem.Sun()
    midnight = local_midnight_utc(day)

    obs.date = midnight
    transit = obs.next_transit(sun, start=midnight)
    obs.date = transit
    sun.compute(obs)
    noon_altitude = float(sun.alt)

    times = {
        "fajr": crossing(obs, sun, FAJR_ALTITUDE, midnight, rising=True),
        "sunrise": crossing(obs, sun, RISE_SET_ALTITUDE, midnight, rising=True),
        "transit": transit,
        "asr": crossing(obs, sun, asr_altitude(noon_altitude), transit, rising=False),
        "sunset": crossing(obs, sun, RISE_SET_ALTITUDE, transit, rising=False),
        "isha": crossing(obs, sun, ISHA_ALTITUDE, transit, rising=False),
    }
    seconds = {name: (float(t) - float(midnight)) * 86400.0 for name, t in times.items()}
    previous = -1.0
    for name in EVENTS:
        if not previous < seconds[name] < 86400.0:
            raise ValueError(f"{day}: {name} falls outside the day or out of order")
        previous = seconds[name]
    return seconds


def nearest_minute(seconds):
    return int(math.floor(seconds / 60.0 + 0.5))


def table_row(seconds):
    """The six stored minutes from the raw event times of one day."""
    return (
        nearest_minute(seconds["fajr"]),
        nearest_minute(seconds["sunrise"]) + SUNRISE_OFFSET_MINUTES,
        nearest_minute(seconds["transit"]),
        nearest_minute(seconds["asr"]),
        nearest_minute(seconds["sunset"]) + MAGHRIB_OFFSET_MINUTES,
        nearest_minute(seconds["isha"]),
    )


def year_days():
    first = datetime.date(BASE_YEAR, 1, 1)
    for number in range(366):
        yield number, first + datetime.timedelta(days=number)


def write_database(path, rows):
    """Writes the table into a fresh file next to path, then moves it into place."""
    partial = path + ".partial"
    if os.path.exists(partial):
        os.remove(partial)
    conn = sqlite3.connect(partial, isolation_level=None)
    try:
        conn.execute("PRAGMA page_size = 4096")
        conn.execute("PRAGMA journal_mode = DELETE")
        conn.execute("PRAGMA encoding = 'UTF-8'")
        # The app reads by (CategoryId, Date); many rows share a category, so the pair is the key.
        conn.execute(
            "CREATE TABLE PrayerTimes ("
            " CategoryId INTEGER NOT NULL,"
            " Date INTEGER NOT NULL,"
            " Fajuru INTEGER NOT NULL,"
            " Sunrise INTEGER NOT NULL,"
            " Dhuhr INTEGER NOT NULL,"
            " Asr INTEGER NOT NULL,"
            " Maghrib INTEGER NOT NULL,"
            " Isha INTEGER NOT NULL,"
            " PRIMARY KEY (CategoryId, Date))"
        )
        conn.execute("BEGIN")
        conn.executemany(
            "INSERT INTO PrayerTimes"
            " (CategoryId, Date, Fajuru, Sunrise, Dhuhr, Asr, Maghrib, Isha)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            [(CATEGORY_ID, number) + row for number, row in rows],
        )
        conn.execute("COMMIT")
        conn.execute("VACUUM")
    finally:
        conn.close()
    os.replace(partial, path)


def write_seconds(path, events):
    """The raw event times, for checks against other ephemerides."""
    partial = path + ".partial"
    with open(partial, "w", encoding="ascii", newline="\n") as out:
        out.write("date," + ",".join(EVENTS) + "\n")
        for number, seconds in events:
            out.write(f"{number}," + ",".join(f"{seconds[name]:.3f}" for name in EVENTS) + "\n")
    os.replace(partial, path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", help="path of the salat.db to write")
    parser.add_argument("--seconds", help="also write the raw event times (CSV) here")
    args = parser.parse_args(argv)

    events = [(number, day_events(day)) for number, day in year_days()]
    write_database(args.output, [(number, table_row(seconds)) for number, seconds in events])
    if args.seconds:
        write_seconds(args.seconds, events)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
