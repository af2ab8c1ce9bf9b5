#pragma once
// Which font files draw a text style. Drawings name a TrueType family ("宋体", "SimSun", "Arial") or an SHX
// file ("txt.shx", with a big font such as "gbcbig.shx" for Chinese); we draw with the fonts Debian ships: a
// Latin face (DejaVu, fonts-dejavu-core) and a CJK face (WenQuanYi Micro Hei, fonts-wqy-microhei).
//
//   style names (ASCII case ignored, ".ttf"/".ttc" and "@" ignored)          Latin face            CJK face
//   Arial, Helvetica, Tahoma, Verdana, Calibri, Segoe UI, txt, simplex,      DejaVuSans.ttf        wqy-microhei.ttc
//     romans, romand, isocp, isoct, complex, italic, gothic and any other
//   Times New Roman, Georgia, Cambria, romanc, romant, complex serif ones    DejaVuSerif.ttf       wqy-microhei.ttc
//   Courier New, Consolas, monotxt                                           DejaVuSansMono.ttf    wqy-microhei.ttc
//   宋体/SimSun, 新宋体/NSimSun, 黑体/SimHei, 仿宋/FangSong, 楷体/KaiTi,        DejaVuSans.ttf        wqy-microhei.ttc
//     微软雅黑/Microsoft YaHei, 隶书/LiSu, 幼圆/YouYuan; SHX big fonts (gbcbig,
//     hztxt, hzfs, chineset, ...)
//
// Each character takes the face of its script (CJK characters the CJK face, the rest the Latin face) and the
// other face when that one lacks it. An unknown name gets the Latin sans face: there is always a face.

#include <string>

namespace host::fonts {

struct FontChoice {
    std::string latinFile;
    std::string cjkFile;
    // True when the name was in the table (false: the fallback).
    bool known = false;
};

FontChoice chooseFonts(const std::string& fontName, const std::string& bigFontName = "");

// True for characters of the CJK scripts and their punctuation and full-width forms.
bool isCjk(char32_t codePoint);

} // namespace host::fonts
