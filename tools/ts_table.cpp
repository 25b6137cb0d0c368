// Build-time tool: the finished translations of Qt .ts files as a sorted C++ table
// (base/translation_table.h), so the core translates without Qt.
//   ts_table OUTPUT.cpp INPUT.ts...
// Reads the subset of the .ts format lupdate writes: <context><name>, <message> with <source> and
// <translation>. Unfinished, vanished and obsolete translations are left out, as lrelease does.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Entry {
  std::string context, source, translation;
};

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    if (end == std::string::npos) throw std::runtime_error("unterminated entity");
    const std::string name = text.substr(i + 1, end - i - 1);
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (!name.empty() && name[0] == '#') {
      const unsigned long code = name.size() > 1 && name[1] == 'x' ? std::stoul(name.substr(2), nullptr, 16)
                                                                    : std::stoul(name.substr(1));
      if (code < 0x80) {
        out += static_cast<char>(code);
      } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
      } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
      }
    } else {
      throw std::runtime_error("unknown entity &" + name + ";");
    }
    i = end;
  }
  return out;
}

// The text of the first <tag ...>…</tag> in [from, to), with its opening tag's attributes.
bool Element(const std::string& xml, const std::string& tag, std::size_t from, std::size_t to, std::string& text,
             std::string* attributes = nullptr) {
  std::size_t open = from;
  while (true) {
    open = xml.find("<" + tag, open);
    if (open == std::string::npos || open >= to) return false;
    const char after = xml[open + 1 + tag.size()];
    if (after == '>' || after == ' ' || after == '/') break;
    ++open;
  }
  const std::size_t openEnd = xml.find('>', open);
  if (attributes != nullptr) *attributes = xml.substr(open + 1 + tag.size(), openEnd - open - 1 - tag.size());
  if (xml[openEnd - 1] == '/') {
    text.clear();
    return true;
  }
  const std::size_t close = xml.find("</" + tag + ">", openEnd);
  if (close == std::string::npos || close > to) throw std::runtime_error("unclosed <" + tag + ">");
  text = Unescape(xml.substr(openEnd + 1, close - openEnd - 1));
  return true;
}

void ReadTs(const std::string& path, std::vector<Entry>& entries) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::stringstream buffer;
  buffer << file.rdbuf();
  const std::string xml = buffer.str();
  std::size_t at = 0;
  while ((at = xml.find("<context>", at)) != std::string::npos) {
    const std::size_t contextEnd = xml.find("</context>", at);
    std::string context;
    if (!Element(xml, "name", at, contextEnd, context)) throw std::runtime_error("a context without a name");
    std::size_t message = at;
    while ((message = xml.find("<message", message)) != std::string::npos && message < contextEnd) {
      const std::size_t messageEnd = xml.find("</message>", message);
      std::string source, translation, attributes;
      Element(xml, "source", message, messageEnd, source);
      if (Element(xml, "translation", message, messageEnd, translation, &attributes) && !translation.empty() &&
          attributes.find("type=") == std::string::npos) {
        entries.push_back({context, source, translation});
      }
      message = messageEnd;
    }
    at = contextEnd;
  }
}

std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F || c == '?') {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      out += octal;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: ts_table OUTPUT.cpp INPUT.ts...\n";
    return 2;
  }
  try {
    std::vector<Entry> entries;
    for (int i = 2; i < argc; ++i) ReadTs(argv[i], entries);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return std::tie(a.context, a.source) < std::tie(b.context, b.source);
    });
    for (std::size_t i = 1; i < entries.size(); ++i) {
      if (entries[i].context == entries[i - 1].context && entries[i].source == entries[i - 1].source) {
        throw std::runtime_error("translated twice: " + entries[i].context + " / " + entries[i].source);
      }
    }
    std::ostringstream out;
    out << "// Made by tools/ts_table from translations/*.ts. Do not edit.\n"
           "#include \"base/translation_table.h\"\n\n"
           "namespace ruvo::translation_table {\n\n"
           "const Entry kEnglish[] = {\n";
    for (const Entry& entry : entries) {
      out << "    {" << Literal(entry.context) << ", " << Literal(entry.source) << ", " << Literal(entry.translation)
          << "},\n";
    }
    if (entries.empty()) out << "    {\"\", \"\", \"\"},\n";
    out << "};\nconst std::size_t kEnglishCount = " << entries.size() << ";\n\n}  // namespace ruvo::translation_table\n";
    // Written only when it changes, so a touched .ts with the same translations rebuilds nothing.
    std::ifstream previous(argv[1], std::ios::binary);
    std::stringstream old;
    old << previous.rdbuf();
    if (!previous || old.str() != out.str()) {
      std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
      file << out.str();
      if (!file) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    }
  } catch (const std::exception& error) {
    std::cerr << "ts_table: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
