/*
 * Finds the symbols of an SVG sheet with libxml2 and draws each as a picture of its own. The
 * constructor parses the text once, to check and list the symbols. Draw parses it again, completes
 * the <use> elements in that tree, and joins it with the palette, the common drawings, the style
 * and one layer per symbol into a single SVG, from which the layers are rendered one by one.
 * Mistakes are thrown as SourceErrors that carry the file and, where there is one, the line of the
 * element.
 */
#include "tools/content/art/Sheet.h"

#include "tools/content/art/Svg.h"
#include "tools/content/build/Owned.h"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

namespace content {

namespace {

using Document = Owned<xmlDoc, xmlFreeDoc>;

// The result points into `text` and is valid only as long as that string. A temporary lasts until
// the end of the full expression, which is long enough for a call that copies or only reads it.
const xmlChar* Xml(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// Takes over a string that libxml2 allocated: copies it, then frees it. Null becomes an empty
// string, so callers of Attribute cannot tell a missing attribute from an empty one.
std::string Take(xmlChar* text)
{
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

std::string Attribute(const xmlNode* element, const std::string& name)
{
    return Take(xmlGetProp(element, Xml(name)));
}

void SetAttribute(xmlNode* element, const std::string& name, const auto& value)
{
    xmlSetProp(element, Xml(name), Xml(fmt::to_string(value)));
}

bool Is(const xmlNode* element, const std::string& name)
{
    return xmlStrEqual(element->name, Xml(name));
}

// Relies on the URL that Parse puts on the document.
Location LocationOf(const xmlNode* element)
{
    return {reinterpret_cast<const char*>(element->doc->URL), static_cast<int>(xmlGetLineNo(element))};
}

Document Parse(const std::string& text, const Path& path)
{
    const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    std::optional<SourceError> firstError; // the later ones mostly follow from it
    // Keeps the first real error and passes over warnings. The messages of libxml2 end in a line
    // break, so only the text before it is kept.
    std::function<void(const xmlError&)> keep = [&](const xmlError& error) {
        const std::string message = error.message;
        if (!firstError && error.level >= XML_ERR_ERROR)
            firstError.emplace(Location{path, error.line}, message.substr(0, message.find('\n')));
    };
    // The handler is a plain function pointer and cannot capture, so it reaches `keep` through the
    // parser's _private field. `keep` must therefore outlive the parsing below.
    parser->_private = &keep;
    parser->sax->serror = [](void* context, auto* error) {
        (*static_cast<decltype(keep)*>(static_cast<xmlParserCtxt*>(context)->_private))(*error);
    };

    // XML_PARSE_NONET keeps the parser from fetching anything over the network.
    Document document(
        xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET));
    // Thrown only now, because an exception must not pass through the C library's frames. It comes
    // before the check for a document, since libxml2 can return a tree in spite of some errors.
    if (firstError)
        throw *firstError;
    if (!document)
        throw SourceError({path}, "is not an SVG file");
    // The document frees its URL together with itself, so it needs a copy from libxml2's own
    // allocator.
    document->URL = xmlStrdup(Xml(path));
    return document;
}

// Goes depth first, with a parent before its children, which is the order of the text.
void CollectElements(xmlNode* element, std::vector<xmlNode*>& elements)
{
    elements.push_back(element);
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
        CollectElements(child, elements);
}

// The pointers belong to the document and are valid only while it lives.
std::vector<xmlNode*> ElementsOf(const Document& document)
{
    std::vector<xmlNode*> elements;
    CollectElements(xmlDocGetRootElement(document.get()), elements);
    return elements;
}

// The numbers must be separated by white space: '0 0 24 24' is read, but '0,0,24,24' fails at the
// first comma. A missing attribute fails too, as it reads as an empty text.
std::array<double, 4> FourNumbers(const xmlNode* element, const std::string& attribute)
{
    std::array<double, 4> numbers{};
    std::istringstream stream(Attribute(element, attribute));
    if (!(stream >> numbers[0] >> numbers[1] >> numbers[2] >> numbers[3]))
        throw SourceError(LocationOf(element), fmt::format("'{}' must be four numbers", attribute));
    return numbers;
}

Symbol ReadSymbol(const xmlNode* element)
{
    const auto [x, y, width, height] = FourNumbers(element, "viewBox");
    Symbol symbol{Attribute(element, "id"), LocationOf(element), x, y, width, height, std::nullopt};
    if (symbol.id.empty() || width <= 0 || height <= 0)
        throw SourceError(symbol.source, "a symbol needs an id and a view box that is not empty");

    // The slice gives margins from the left, top, right and bottom edges. In a symbol 24 wide, 8
    // and 8 leave a middle of 8, while 12 and 12 leave none and are refused.
    if (!Attribute(element, "data-slice").empty()) {
        symbol.slice = FourNumbers(element, "data-slice");
        const auto [left, top, right, bottom] = *symbol.slice;
        if (left + right >= width || top + bottom >= height)
            throw SourceError(symbol.source, fmt::format("the slice of '{}' leaves no middle", symbol.id));
    }
    return symbol;
}

// Refuses a <use> of nothing, which would quietly draw nothing, and lets a <use> of a symbol go without a size:
// the symbol then keeps its own, with its pivot at x, y.
void ResolveUses(const Document& sheet, const Document& common, const std::vector<Symbol>& symbols)
{
    // The ids are kept with a leading '#', the form in which an href names them.
    std::set<std::string> targets;
    for (const xmlNode* element : ElementsOf(sheet))
        if (const std::string id = Attribute(element, "id");
            !id.empty() && !targets.insert(fmt::format("#{}", id)).second)
            throw SourceError(LocationOf(element), fmt::format("the id '{}' is used twice in this sheet", id));
    // An id that the sheet has too is no mistake here: the insertion changes nothing, and the
    // sheet's element comes first in the SVG that Draw puts together.
    for (const xmlNode* element : ElementsOf(common))
        targets.insert(fmt::format("#{}", Attribute(element, "id")));

    for (xmlNode* element : ElementsOf(sheet)) {
        if (!Is(element, "use"))
            continue;
        // xmlGetProp ignores namespaces, so this finds xlink:href as well as href.
        const std::string target = Attribute(element, "href");
        if (!targets.contains(target))
            throw SourceError(LocationOf(element), fmt::format("there is no '{}' to use", target));

        // An empty href was refused above, so there is a '#' to cut off. Only this sheet's symbols
        // are listed; a <use> of an id that is not among them is left as written.
        const auto symbol = std::ranges::find(symbols, target.substr(1), &Symbol::id);
        if (symbol != symbols.end() && Attribute(element, "width").empty()) {
            // A viewport begins at the corner of the view box, not at its zero point. With a view
            // box that starts at -12, a <use> at x = 100 is moved to 88, which puts the symbol's
            // zero at 100. A missing x or y reads as 0.
            SetAttribute(element, "x", std::atof(Attribute(element, "x").c_str()) + symbol->x);
            SetAttribute(element, "y", std::atof(Attribute(element, "y").c_str()) + symbol->y);
            SetAttribute(element, "width", symbol->width);
            SetAttribute(element, "height", symbol->height);
        }
    }
}

// Writes out the root's children without the root's own tag. Namespaces declared on that tag are
// left behind, so the root that Draw writes declares the SVG and xlink ones.
std::string ContentsOf(const Document& document)
{
    const Owned<xmlBuffer, xmlBufferFree> buffer(xmlBufferCreate());
    for (xmlNode* node = xmlDocGetRootElement(document.get())->children; node; node = node->next)
        xmlNodeDump(buffer.get(), document.get(), node, 0, 0);
    return reinterpret_cast<const char*>(xmlBufferContent(buffer.get()));
}

int Pixels(double units, const Look& look)
{
    return std::max(1, static_cast<int>(std::lround(units * look.scale)));
}

} // namespace

// A bad symbol throws here, so a finished Sheet holds only symbols with an id and a view box that
// is not empty. Mistakes in <use> elements come to light only in Draw.
Sheet::Sheet(const Path& path) : path(path), text(ReadFile(path))
{
    const Document document = Parse(text, path);
    for (const xmlNode* element : ElementsOf(document))
        if (Is(element, "symbol"))
            symbols.push_back(ReadSymbol(element));
}

std::vector<Drawing> Sheet::Draw(const Look& look) const
{
    // ResolveUses writes into the tree, so each call works on a fresh one and the sheet itself
    // stays unchanged.
    const Document sheet = Parse(text, path);
    const Document common = Parse(look.common, "art/common.svg");
    ResolveUses(sheet, common, symbols);

    // Each symbol is stretched to whole pixels, so that a tile's edge is never half covered.
    std::string layers;
    // The scale is worked out from the rounded size: 25 units at scale 1.5 make 38 pixels, so the
    // layer is scaled by 38 / 25 = 1.52 instead of 1.5. Width and height are positive, as
    // ReadSymbol has checked, so the division is sound.
    for (const Symbol& symbol : symbols)
        layers += fmt::format(
            R"svg(<use id="layer.{0}" href="#{0}" width="{1}" height="{2}" transform="scale({3} {4})"/>)svg", symbol.id,
            symbol.width, symbol.height, Pixels(symbol.width, look) / symbol.width,
            Pixels(symbol.height, look) / symbol.height);

    // Of two equal rules the later counts; of two equal ids, the earlier.
    const Svg svg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)"
                              "<style><![CDATA[{}]]></style><defs>{}{}</defs><style><![CDATA[{}]]></style>{}</svg>",
                              look.palette, ContentsOf(sheet), ContentsOf(common), look.style, layers),
                  {path});

    std::vector<Drawing> drawings;
    for (const Symbol& symbol : symbols) {
        // The size must come from Pixels, as the layer's scale does, or the symbol would not fill
        // its picture exactly.
        Image picture = svg.Draw("layer." + symbol.id, Pixels(symbol.width, look), Pixels(symbol.height, look));
        Bleed(picture);
        drawings.push_back({symbol, std::move(picture)});
    }
    return drawings;
}

} // namespace content
