// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace kelvaro {

// Turns the window program's argument list into a WindowCommand that carries either filled options
// or a text to show instead. Checks run in a fixed order and the first that applies returns: parse
// errors, help, version, stray arguments, empty values, then the language code and the settings
// file. Options are built in a local and moved into the result at the end, so a refused command
// line never carries half-read ones.
WindowCommand ParseWindowArgs(const QStringList& args, const std::string& defaultAssets) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "A trip and expense log for drivers of port service vehicles, priced by the minute.");
  const QCommandLineOption data("data", "The persistent data folder (default: the platform's own).",
                                "DIR");
  const QCommandLineOption assets(
      "assets",
      "The read-only assets (salat.db); by default those installed beside the program "
      "(../share/kelvaro), in the XDG data folders, or the build's.",
      "DIR");
  const QCommandLineOption config(
      "config", "A JSON settings file that overrides the built-in settings.", "FILE");
  const QCommandLineOption culture(
      "culture", "The culture to use instead of the system's (en-GB, en-MV, ...).", "NAME");
  const QCommandLineOption language(
      "language", "The language of the texts, en or dv, instead of the system's.", "CODE");
  parser.addOptions({data, assets, config, culture, language});
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();

  WindowCommand command;
  // Captures by reference, so it fills the outer command and returns a copy of it, which lets each
  // check refuse in one return.
  auto fail = [&](const QString& message) {
    command.text = "kelvaro: " + message.toStdString() + "\n" + parser.helpText().toStdString();
    command.exitCode = 2;
    return command;
  };
  // parse() only reports, where process() would print and exit by itself, so help and version are
  // answered by hand below. It skips the first element of args as the program name.
  if (!parser.parse(args)) return fail(parser.errorText());
  if (parser.isSet(help)) {
    command.text = parser.helpText().toStdString();
    return command;
  }
  if (parser.isSet(version)) {
    command.text =
        (QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() + "\n")
            .toStdString();
    return command;
  }
  if (!parser.positionalArguments().isEmpty())
    return fail("unexpected argument " + parser.positionalArguments().first());
  // Tells an empty value from an absent option: "--data=" is refused with "--data needs a value",
  // while leaving --data out passes and gives an empty dataFolder.
  for (const QCommandLineOption* option : {&data, &assets, &config, &culture, &language})
    if (parser.isSet(*option) && parser.value(*option).isEmpty())
      return fail("--" + option->names().first() + " needs a value");

  AppOptions options;
  options.dataFolder = parser.value(data).toStdString();
  options.assetsFolder = parser.isSet(assets) ? parser.value(assets).toStdString() : defaultAssets;
  options.culture = parser.value(culture).toStdString();
  if (parser.isSet(language)) {
    options.language = ReadLanguageCode(parser.value(language).toStdString());
    if (!options.language) return fail("--language takes en or dv, not " + parser.value(language));
  }
  if (parser.isSet(config)) {
    auto settings = Settings::FromFile(parser.value(config).toStdString());
    if (!settings) return fail(QString::fromStdString(settings.error()));
    options.settings = std::move(*settings);
  }
  command.options = std::move(options);
  return command;
}

}  // namespace kelvaro
