#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QApplication;

namespace vt {

// The one visual theme: named colours, font roles, radii and spacings, and the
// application style sheet built from them. Widgets use these names; a literal
// colour appears only where a screen's own definition gives one.
struct AppTheme {
    // Colour scheme (ARGB).
    static constexpr QRgb primary = 0xFFB5451B;
    static constexpr QRgb secondary = 0xFFFFB300;
    static constexpr QRgb surface = 0xFFFFF8F5;
    static constexpr QRgb error = 0xFFC62828;
    static constexpr QRgb background = 0xFFFFF8F5;
    static constexpr QRgb onPrimary = 0xFFFFFFFF;
    static constexpr QRgb inputLabel = 0xFF5D4037;
    static constexpr QRgb inputBorder = 0xFFEEDDD5;
    static constexpr QRgb navSelected = 0xFFB5451B;
    static constexpr QRgb navUnselected = 0xFF9E9E9E;
    static constexpr QRgb cardShadow = 0x26B5451B; // primary at 15 %

    // The shell's deep maroon and gold.
    static constexpr QRgb maroon = 0xFF380005;
    static constexpr QRgb maroonDeep = 0xFF240004;
    static constexpr QRgb maroonBanner = 0xFF4A000A;
    static constexpr QRgb maroonText = 0xFF6B1A24;
    static constexpr QRgb sidebarBg = 0xFF240206;
    static constexpr QRgb sidebarLine = 0xFF4A121A;
    static constexpr QRgb sidebarSelected = 0xFF4A1018;
    static constexpr QRgb gold = 0xFFFFD54F;
    static constexpr QRgb goldDeep = 0xFFD4AF37;
    static constexpr QRgb amber = 0xFFD97706;
    static constexpr QRgb amberText = 0xFFB45309;
    static constexpr QRgb amberPale = 0xFFFEF3C7;
    static constexpr QRgb cream = 0xFFFBF4EA;
    static constexpr QRgb hubBg = 0xFFF9F3EA;
    static constexpr QRgb tileFill = 0xFFFFFBF6;
    static constexpr QRgb tileBorder = 0xFFECDBC7;
    static constexpr QRgb textDark = 0xFF2B1A14;
    static constexpr QRgb textMuted = 0xFF6D5F58;
    static constexpr QRgb textFaint = 0xFF6E6E6E;
    static constexpr QRgb success = 0xFF15803D;
    static constexpr QRgb danger = 0xFFC62828;
    static constexpr QRgb white70 = 0xB3FFFFFF;
    static constexpr QRgb white95 = 0xF2FFFFFF;
    static constexpr QRgb maroonNight = 0xFF1A0204;

    // Buttons.
    static constexpr QRgb primaryHover = 0xFFC9582C;
    static constexpr QRgb primaryDisabled = 0xFFD7B8A8;
    static constexpr QRgb primaryTint = 0x18B5451B;  // text buttons on hover
    static constexpr QRgb dangerHover = 0xFFE04444;

    // Message boxes.
    static constexpr QRgb errorFill = 0xFFFFEBEE;
    static constexpr QRgb errorBorder = 0xFFEF9A9A;
    static constexpr QRgb successFill = 0xFFE8F5E9;
    static constexpr QRgb successBorder = 0xFFA5D6A7;
    static constexpr QRgb successText = 0xFF1B5E20;

    // Lines, shades and overlays.
    static constexpr QRgb divider = 0xFFEADBC8;
    static constexpr QRgb shadeTop = 0x73000000;     // header bands over a picture
    static constexpr QRgb shadeBottom = 0xD9000000;
    static constexpr QRgb heroShadeTop = 0x8C240004; // the auth hero picture
    static constexpr QRgb heroShadeMiddle = 0x6E240004;
    static constexpr QRgb heroShadeBottom = 0xF7140002;
    static constexpr QRgb goldGlow = 0x66FFD54F;     // the large sparkle without a picture
    static constexpr QRgb goldTint = 0x26FFD54F;     // tiles and badges on maroon
    static constexpr QRgb goldBadge = 0x19FFD54F;
    static constexpr QRgb scrollHandle = 0x5A78503C;
    static constexpr QRgb scrollHandleHover = 0x9678503C;
    static constexpr QRgb progressTrack = 0x28B5451B;
    static constexpr QRgb toastShadow = 0x5A000000;
    static constexpr QRgb heroCardShadow = 0x50380005;

    // Reading pages (about, manual).
    static constexpr QRgb textBrown = 0xFF5D3A1A;
    static constexpr QRgb textBody = 0xFF33261F;
    static constexpr QRgb textBodySoft = 0xFF4A3A2E;
    static constexpr QRgb textSoft = 0xFF7A6E67;
    static constexpr QRgb highlightFill = 0xFFFFF8E1;
    static constexpr QRgb highlightBorder = 0xFFF2C66D;
    static constexpr QRgb noticeFill = 0xFFFEF2F2;
    static constexpr QRgb noticeBorder = 0xFFFCA5A5;
    static constexpr QRgb noticeText = 0xFF7F1D1D;
    static constexpr QRgb iconRust = 0xFFA0442A;
    static constexpr QRgb goldPale = 0xFFFDE68A;
    static constexpr QRgb goldHover = 0xFFFFE082;
    static constexpr QRgb warmShadow = 0x19804020;

    // A chosen row of a list of choices (the languages).
    static constexpr QRgb choice = 0xFFEA580C;
    static constexpr QRgb choiceFill = 0xFFFFF1E6;
    static constexpr QRgb choiceBorder = 0xFFE5E1DC;
    static constexpr QRgb textCaption = 0xFF736A63; // reads on white and on cream
    static constexpr QRgb white85 = 0xD9FFFFFF;

    // The splash screen and the root behind it.
    static constexpr QRgb splashBg = 0xFF1A0503;
    static constexpr QRgb splashTrack = 0x28FFFFFF;
    static constexpr QRgb splashHint = 0xA6FFFFFF;
    static constexpr QRgb textShadow = 0xA0000000;

    static constexpr QRgb chipBorder = 0xFFE5DDD0;

    // workspace: the result screen's header, module strip and chart pills.
    static constexpr QRgb moduleItemSelectedFill = 0x14FFFFFF; // faintly lighter than the band
    static constexpr QRgb workspaceBar = 0xFF2E0308;
    static constexpr QRgb pillFill = 0x10FFFFFF;
    static constexpr QRgb pillActiveFill = 0x26FFD54F;
    static constexpr QRgb pillDimText = 0x99FFFFFF;
    static constexpr QRgb pillBorder = 0x33FFFFFF;

    // The user manual.
    static constexpr QRgb manualAccent = 0xFF800020;
    static constexpr QRgb manualAccentTint = 0x16800020;
    static constexpr QRgb manualAccentLine = 0x5A800020;
    static constexpr QRgb manualAccentWash = 0x14800020;
    static constexpr QRgb manualSidebar = 0xFFF5F3F1;
    static constexpr QRgb manualFooter = 0xFFF7F4F1;
    static constexpr QRgb manualRule = 0xFFE3DEDA;
    static constexpr QRgb manualLine = 0xFFEAE4DF;
    static constexpr QRgb manualCard = 0xFFFCFAF8;
    static constexpr QRgb manualCardBorder = 0xFFE6E0DA;
    static constexpr QRgb manualIcon = 0xFF807872;
    static constexpr QRgb manualIconSoft = 0xFF8A8480;
    static constexpr QRgb manualIconFaint = 0xFFA09A96;
    static constexpr QRgb manualText = 0xFF3A302C;
    static constexpr QRgb manualBody = 0xFF4A403B;
    static constexpr QRgb maroonHover = 0xFF5A0A12;

    // match: the matchmaking bands and the two partners' accents.
    static constexpr QRgb matchBlue = 0xFF1D4ED8;
    static constexpr QRgb matchRose = 0xFFDB2777;
    static constexpr QRgb matchRoseFill = 0xFFFDF2F8;

    // Dialogs over the page.
    static constexpr QRgb scrim = 0x96140402;
    static constexpr QRgb goldVeil = 0x23FFD54F;
    static constexpr QRgb goldHalo = 0x2DFFD54F;
    static constexpr QRgb whiteTint = 0x19FFFFFF;
    static constexpr QRgb whitePressed = 0x37FFFFFF;
    static constexpr QRgb white80 = 0xCCFFFFFF;
    static constexpr QRgb white82 = 0xD2FFFFFF;
    static constexpr QRgb parchment = 0xFFFFFBF2;
    static constexpr QRgb quoteBorder = 0xFFEFE2CC;
    static constexpr QRgb successMist = 0xFFF0FDF4;
    static constexpr QRgb amberWash = 0xFFFFFBEB;
    static constexpr QRgb linkedIn = 0xFF0A66C2;
    static constexpr QRgb linkedInHover = 0xFF0B5AA8;

    // Transient messages.
    static constexpr QRgb toastNeutral = 0xFF32231E;
    static constexpr QRgb toastWarning = 0xFFF57C00;

    // medical: the medical astrology tab, its charts, body map and workstations.
    static constexpr QRgb medTeal = 0xFF0F4C5C;
    static constexpr QRgb medRed = 0xFFDC2626;
    static constexpr QRgb medRedLine = 0xFFB71C1C;
    static constexpr QRgb medRedDark = 0xFFC62828;
    static constexpr QRgb medRedDeep = 0xFF991B1B;
    static constexpr QRgb medRedPale = 0xFFFEE2E2;
    static constexpr QRgb medRoseSoft = 0xFFF87171;
    static constexpr QRgb medBeige = 0xFFE5D5B8;
    static constexpr QRgb medBlue = 0xFF2563EB;
    static constexpr QRgb medBluePale = 0xFFDBEAFE;
    static constexpr QRgb medSky = 0xFF0369A1;
    static constexpr QRgb medSkyPale = 0xFFE0F2FE;
    static constexpr QRgb medGreen = 0xFF047857;
    static constexpr QRgb medGreenDark = 0xFF047857;
    static constexpr QRgb medGreenPale = 0xFFD1FAE5;
    static constexpr QRgb medGreenMist = 0xFFECFDF5;
    static constexpr QRgb medAmberLight = 0xFFFBBF24;
    static constexpr QRgb medAmberMist = 0xFFFFFBEB;
    static constexpr QRgb medOrange = 0xFFEA580C;
    static constexpr QRgb medOrangePale = 0xFFFFEDD5;
    static constexpr QRgb medViolet = 0xFF7C3AED;
    static constexpr QRgb medVioletPale = 0xFFEDE9FE;
    static constexpr QRgb medPurple = 0xFF6B21A8;
    static constexpr QRgb medPurplePale = 0xFFF3E8FF;
    static constexpr QRgb medSlate = 0xFF64748B;
    static constexpr QRgb medSlatePale = 0xFFF1F5F9;
    static constexpr QRgb medBrown = 0xFF92400E;
    static constexpr QRgb medBrownRed = 0xFF7F1D1D;
    static constexpr QRgb medKarmaRed = 0xFF8B1A1A;
    static constexpr QRgb medNight = 0xFF1C1917;
    static constexpr QRgb medNightLine = 0xFF44403C;
    static constexpr QRgb medSkin = 0xFFFDF6EC;
    static constexpr QRgb medSkinLine = 0xFFC8B08A;

    // screens: the dashboard, More hub, notifications, profile, drawer and sidebar.
    static constexpr QRgb white90 = 0xE6FFFFFF;
    static constexpr QRgb whiteWash = 0x16FFFFFF;
    static constexpr QRgb maroonDusk = 0xFF1E0306;
    static constexpr QRgb maroonTab = 0xFF6B0F1A;
    static constexpr QRgb noticeLine = 0xFFE5DDD0;
    static constexpr QRgb aiCardTop = 0xFF3B0A14;
    static constexpr QRgb aiCardBottom = 0xFF1E0509;
    static constexpr QRgb cardLine = 0xFFEBDDCB;
    static constexpr QRgb dividerWarm = 0xFFEFE4D6;
    static constexpr QRgb drawerLine = 0xFFE6D5C3;
    static constexpr QRgb goldCream = 0xFFFFF3D6;
    static constexpr QRgb goldEdge = 0x78FFD54F;
    static constexpr QRgb goldWash = 0x14FFD54F;
    static constexpr QRgb goldChip = 0x28FFD54F;
    static constexpr QRgb goldRim = 0xA0FFD54F;
    static constexpr QRgb maroonShadow = 0x46380005;
    static constexpr QRgb primaryWash = 0x1CB5451B;
    static constexpr QRgb whiteHover = 0x1EFFFFFF;
    static constexpr QRgb goldAntique = 0xFFC29343;
    static constexpr QRgb goldMist = 0xFFFFF7E6;
    static constexpr QRgb goldSand = 0xFFFDEBC8;
    static constexpr QRgb amberDeep = 0xFF92400E;
    static constexpr QRgb sky = 0xFF0284C7;
    static constexpr QRgb skyBright = 0xFF0EA5E9;
    static constexpr QRgb maroonShade = 0xFF260107;
    static constexpr QRgb fuchsia = 0xFFC026D3;
    static constexpr QRgb slate = 0xFF334155;
    static constexpr QRgb purple = 0xFF9333EA;
    static constexpr QRgb violet = 0xFF7C3AED;
    static constexpr QRgb indigo = 0xFF4F46E5;
    static constexpr QRgb pink = 0xFFDB2777;
    static constexpr QRgb teal = 0xFF0F766E;
    static constexpr QRgb mint = 0xFF69F0AE;
    static constexpr QRgb coral = 0xFFFF8A80;
    static constexpr QRgb successDeep = 0xFF166534;
    static constexpr QRgb successPale = 0xFFDCFCE7;

    // modules: the Chart dashboard, reading guide, Yogas and Moola Dasha tabs.
    static constexpr QRgb brownDeep = 0xFF7C2D12;   // table heads and the Yogas tab's fills
    static constexpr QRgb lilacFill = 0xFFF5F3FF;   // remedy boxes
    static constexpr QRgb lilacBorder = 0xFFDDD6FE;
    static constexpr QRgb chipBorderWarm = 0xFFE7D3C3;
    static constexpr QRgb barTrack = 0xFFE5E7EB;    // strength bars
    static constexpr QRgb redBright = 0xFFE53935;   // the "Krura" badge
    static constexpr QRgb fieldDisabled = 0xFFF3EEEA;
    static constexpr QRgb fieldDisabledText = 0xFF8D8079;
    static constexpr QRgb amberEdge = 0xFFFCD34D;
    // library: the source badges of saved charts and the gender badges of the archive.
    static constexpr QRgb skyPale = 0xFFE0F2FE;
    static constexpr QRgb skyDeep = 0xFF075985;
    static constexpr QRgb pinkPale = 0xFFFCE7F3;
    static constexpr QRgb pinkDeep = 0xFF9D174D;

    // form: the birth-data form's unselected choices and the relocation preview.
    static constexpr QRgb formChoiceFill = 0xFFFAF8F5;
    static constexpr QRgb formChoiceBorder = 0xFFE5D6B8;

    // daily: the transit remedies page's badge of positions synced from the server.
    static constexpr QRgb cloudBlue = 0xFF1D4ED8;

    // lalkitab: the Lal Kitab tab's blue (Graha Phala, sleeping houses) and greys.
    static constexpr QRgb lkBlue = 0xFF2563EB;
    static constexpr QRgb lkBlueFill = 0xFFEFF6FF;
    static constexpr QRgb lkBlueBorder = 0xFFBFDBFE;
    static constexpr QRgb lkGrey = 0xFF5F6673;
    static constexpr QRgb lkGreyFill = 0xFFF3F4F6;
    static constexpr QRgb lkGreyBorder = 0xFFE5E7EB;
    static constexpr QRgb lkInk = 0xFF374151;

    // reports: the print studio's chosen edition and its messages.
    static constexpr QRgb studioAccent = 0xFF8B1A1A;
    static constexpr QRgb studioTint = 0xFFFDF1E3;
    static constexpr QRgb studioDone = 0xFF380005;

    // Plain white and black, for fills and ink that are only that.
    static constexpr QRgb white = 0xFFFFFFFF;
    static constexpr QRgb black = 0xFF000000;

    // ashtakavarga: the grade of a sign's SAV points (strong, good, average, weak) and the chart.
    static constexpr QRgb avStrong = 0xFF047857;
    static constexpr QRgb avStrongFill = 0xFFECFDF5;
    static constexpr QRgb avGood = 0xFF1D4ED8;
    static constexpr QRgb avGoodFill = 0xFFEFF6FF;
    static constexpr QRgb avAverage = 0xFFB45309;
    static constexpr QRgb avAverageFill = 0xFFFFFBEB;
    static constexpr QRgb avWeak = 0xFFB91C1C;
    static constexpr QRgb avWeakFill = 0xFFFEF2F2;
    static constexpr QRgb avChartLine = 0xFF8B4513;
    static constexpr QRgb avChartHighlight = 0x5AFFD54F; // gold at 35 %
    static constexpr QRgb avChartLagna = 0xFF991B1B;
    static constexpr QRgb avChartPanel = 0xFFFFF8EC;

    // Shared tones: greys of ink, pale status fills and lines beside the named ones.
    static constexpr QRgb inkGrey = 0xFF374151;
    static constexpr QRgb inkGreyMuted = 0xFF6B7280;
    static constexpr QRgb inkGreyFaint = 0xFF6B7280;
    static constexpr QRgb inkSlate = 0xFF475569;
    static constexpr QRgb slatePale = 0xFFF1F5F9;
    static constexpr QRgb slateLine = 0xFFE2E8F0;
    static constexpr QRgb dangerPale = 0xFFFEE2E2;
    static constexpr QRgb emerald = 0xFF059669;
    static constexpr QRgb infoInk = 0xFF1E40AF;
    static constexpr QRgb infoFill = 0xFFEFF6FF;
    static constexpr QRgb beigeLine = 0xFFE5D6B8;
    static constexpr QRgb maroonWine = 0xFF7C0A15;
    static constexpr QRgb black62 = 0x9E000000; // secondary ink: 4.5 : 1 on white and on the pale tints

    // chakra: the header bands of the chakra and Ashtakavarga tabs.
    static constexpr QRgb chakraHead = 0xFF2A0206;
    static constexpr QRgb chakraBar = 0xFF280105;

    // chip: a choice chip that is off, on a white card.
    static constexpr QRgb chipOffFill = 0xFFF5F5F5;
    static constexpr QRgb chipOffBorder = 0xFFE0E0E0;
    static constexpr QRgb greyLine = 0xFFBDBDBD;
    static constexpr QRgb black87 = 0xDE000000; // primary ink on white

    // chakra drawings: the paper and grid of the Sarvatobhadra and Sarvachancha chakras, the Sarvachancha grades.
    static constexpr QRgb chakraPaper = 0xFFFFFDF9;
    static constexpr QRgb chakraGrid = 0xFFBCAAA4;
    static constexpr QRgb chanchaStrongest = 0xFF2E7D32;
    static constexpr QRgb chanchaStrong = 0xFF946200;
    static constexpr QRgb chanchaMiddle = 0xFFC2410C;
    static constexpr QRgb chanchaWeak = 0xFFC62828;
    static constexpr QRgb chanchaBinduFill = 0xFFF1F8E9;

    // sudarshan: the Sudarshan Chakra's three rings (Lagna, Moon, Sun), its table and spokes.
    static constexpr QRgb sudarshanHeadFill = 0xFFFFF9ED;
    static constexpr QRgb sudarshanHeadInk = 0xFF6B4A00;
    static constexpr QRgb sudarshanStripe = 0xFFFBF8F2;
    static constexpr QRgb sudarshanLagnaFill = 0xFFFFF3E0;
    static constexpr QRgb sudarshanLagnaLine = 0xFFFFB74D;
    static constexpr QRgb sudarshanMoonFill = 0xFFE1F5FE;
    static constexpr QRgb sudarshanMoonLine = 0xFF81D4FA;
    static constexpr QRgb sudarshanSunFill = 0xFFFBE9E7;
    static constexpr QRgb sudarshanSunLine = 0xFFFFAB91;
    static constexpr QRgb sudarshanSunRing = 0xFFFFF1F2;
    static constexpr QRgb sudarshanMoonRing = 0xFFF0F9FF;
    static constexpr QRgb sudarshanLagnaRing = 0xFFFFF7ED;
    static constexpr QRgb sudarshanSpoke = 0xFF8B5E3C;
    static constexpr QRgb sudarshanMoonInk = 0xFF0369A1;
    static constexpr QRgb sudarshanSunInk = 0xFF9A3412;

    // varga: the palette of the varga, D60 and Lal Kitab diagrams, and the Varshphal chart.
    static constexpr QRgb vargaCream = 0xFFFFFDF8;
    static constexpr QRgb vargaStone = 0xFF78716C;
    static constexpr QRgb vargaEmpty = 0xFF665F5B; // the dash of an empty house: quiet, still readable
    static constexpr QRgb vargaSouthEmpty = 0xFFD1D5DB;
    static constexpr QRgb vargaPlanetOther = 0xFF8B1A1A;
    static constexpr QRgb brownDark = 0xFF78350F;
    static constexpr QRgb varshphalMuntha = 0xFFDC2626;
    static constexpr QRgb varshphalPlanet = 0xFF1F2937;
    static constexpr QRgb white78 = 0xC8FFFFFF;
    static constexpr QRgb white86 = 0xDCFFFFFF;

    // Hues of badges, chips and marks beside the ones above.
    static constexpr QRgb blue = 0xFF2563EB;
    static constexpr QRgb blueBright = 0xFF2196F3;
    static constexpr QRgb blueFill = 0xFFE3F2FD;
    static constexpr QRgb blueInk = 0xFF1565C0;
    static constexpr QRgb orangeBright = 0xFFFF9800;
    static constexpr QRgb purpleBright = 0xFF9C27B0;
    static constexpr QRgb greenBright = 0xFF4CAF50;
    static constexpr QRgb redVivid = 0xFFF44336;
    static constexpr QRgb redDeep = 0xFF991B1B;
    static constexpr QRgb tealBright = 0xFF0D9488;
    static constexpr QRgb amberBright = 0xFFF59E0B;
    static constexpr QRgb successInk = 0xFF2E7D32;
    static constexpr QRgb successLine = 0xFF81C784;
    static constexpr QRgb errorLine = 0xFFE57373;
    static constexpr QRgb dangerLine = 0xFFFECACA;
    static constexpr QRgb inkNearBlack = 0xFF1A1A1A;
    static constexpr QRgb white30 = 0x4DFFFFFF;

    // planet: each planet's own ink. Every one reads at 4.5 : 1 on the ground it
    // is drawn on (the charts' tile fill; white on the varga aspect badges) and
    // keeps its planet's customary hue.
    struct PlanetInks {
        QRgb sun, moon, mars, mercury, jupiter, venus, saturn, rahu, ketu;
    };
    // The North, South and Bengali charts: names and degrees on the tile fill.
    static constexpr PlanetInks chartPlanets{.sun = 0xFFCC2A1F, .moon = 0xFF5061D8, .mars = 0xFF006400,
                                             .mercury = 0xFF3A6EA0, .jupiter = 0xFF800080, .venus = 0xFF008000,
                                             .saturn = 0xFFA4521A, .rahu = 0xFF8B0000, .ketu = 0xFF8B4513};
    static constexpr QRgb chartAscendant = 0xFFC2410C;
    // The varga diagrams' aspect arrows, whose badges carry white text.
    static constexpr PlanetInks vargaPlanets{.sun = 0xFFC2410C, .moon = 0xFF2563EB, .mars = 0xFFDC2626,
                                             .mercury = 0xFF047857, .jupiter = 0xFFB45309, .venus = 0xFFBE185D,
                                             .saturn = 0xFF6B21A8, .rahu = 0xFF0369A1, .ketu = 0xFF0369A1};
    // The KP chart's tables and cards, on white cards.
    static constexpr PlanetInks kpPlanets{.sun = 0xFFC2410C, .moon = 0xFF2F6DB5, .mars = 0xFFC0392B,
                                          .mercury = 0xFF1E8449, .jupiter = 0xFFA8610A, .venus = 0xFF8E44AD,
                                          .saturn = 0xFF2C3E50, .rahu = 0xFF5F6A6A, .ketu = 0xFF795548};
    static constexpr QRgb kpUranus = 0xFF117864;
    static constexpr QRgb kpNeptune = 0xFF2471A3;
    static constexpr QRgb kpPluto = 0xFF8E44AD;
    // A palette's ink by English planet name; `fallback` for any other name.
    static QRgb planetInk(const PlanetInks &inks, const QString &name, QRgb fallback);

    // dignity: a planet's dignity in the reports' tables and pills.
    static constexpr QRgb dignityExalted = 0xFF15803D;
    static constexpr QRgb dignityOwn = 0xFF1D4ED8;
    static constexpr QRgb dignityFriendly = 0xFF0F766E;
    static constexpr QRgb dignityDebilitated = 0xFFB91C1C;
    static constexpr QRgb dignityEnemy = 0xFFB45309;
    static constexpr QRgb dignityNeutral = 0xFF475569;

    // nature: a planet's functional nature for the chart (house sheet), its retrograde and combust badges.
    static constexpr QRgb natureYogakaraka = 0xFFB45309;
    static constexpr QRgb natureMalefic = 0xFFB91C1C;
    static constexpr QRgb natureBenefic = 0xFF047857;
    static constexpr QRgb natureNeutral = 0xFF4B5563;
    static constexpr QRgb retroBadge = 0xFFDC2626;
    static constexpr QRgb combustBadge = 0xFFEA580C;

    // kp: the KP chart's lords and the significations of its rules.
    // Deep enough to read as text on their own pale tints.
    static constexpr QRgb kpSignLord = 0xFF1565C0;
    static constexpr QRgb kpStarLord = 0xFF9A3412;
    static constexpr QRgb kpSubLord = 0xFF9C27B0;
    static constexpr QRgb kpLagna = 0xFF1D4ED8;
    static constexpr QRgb kpMoon = 0xFF2F6DB5;
    static constexpr QRgb kpOccupant = 0xFF795548;
    static constexpr QRgb kpPrimary = 0xFF4CAF50;
    static constexpr QRgb kpSupporting = 0xFF2196F3;
    static constexpr QRgb kpAdverse = 0xFFF44336;

    // dasha: the kinds of event a Dasha period is marked with.
    static constexpr QRgb dashaMaraka = 0xFFD32F2F;
    static constexpr QRgb dashaMarriage = 0xFFC2185B;
    static constexpr QRgb dashaCareer = 0xFF1976D2;
    static constexpr QRgb dashaEducation = 0xFF388E3C;
    static constexpr QRgb dashaObstacle = 0xFFE64A19;

    // table: the planet table's head and alternate rows.
    static constexpr QRgb tableHeadTint = 0xFFFBEFE3;
    static constexpr QRgb tableStripe = 0xFFFFFAF5;

    // notices: the shade over the notifications page's header picture.
    static constexpr QRgb noticeShadeTop = 0x66000000;
    static constexpr QRgb noticeShadeMiddle = 0x26000000;
    static constexpr QRgb noticeShadeBottom = 0x8C000000;

    // Shades: a tapped card darkened under the finger, the bottom bar's shadow.
    static constexpr QRgb hoverShade = 0x0C000000;
    static constexpr QRgb pressShade = 0x1C000000;
    static constexpr QRgb navShadow = 0x66000000;

    // sbc: the Sarvatobhadra Chakra's rings, vowels, vedha marks and its legend's swatches.
    static constexpr QRgb sbcBenefic = 0xFF2E7D32;
    static constexpr QRgb sbcMalefic = 0xFFC62828;
    static constexpr QRgb sbcMaleficLine = 0xFFD32F2F;
    static constexpr QRgb sbcMixed = 0xFFB45309;
    static constexpr QRgb sbcInk = 0xFF2B0207;
    static constexpr QRgb sbcCell = 0xFFFFFBF0;
    static constexpr QRgb sbcVowel = 0xFFFFECC8;
    static constexpr QRgb sbcRing0 = 0xFFFFF9E6;
    static constexpr QRgb sbcRing1 = 0xFFFFF3E0;
    static constexpr QRgb sbcRing2 = 0xFFF1F8E9;
    static constexpr QRgb sbcRing3 = 0xFFEDE7F6;
    static constexpr QRgb sbcNakshatraSwatch = 0xFFFFFBEA;
    static constexpr QRgb sbcLetterSwatch = 0xFFFFF3E0;
    static constexpr QRgb sbcLetterLine = 0xFFFFB74D;
    static constexpr QRgb sbcRashiSwatch = 0xFFE8F5E9;
    static constexpr QRgb sbcRashiLine = 0xFF81C784;
    static constexpr QRgb sbcTithiSwatch = 0xFFEDE7F6;
    static constexpr QRgb sbcTithiLine = 0xFFB39DDB;

    // bala: the strength tabs (Shadbala, Bhava Bala, Varga strength): components, bars, tables and panels.
    static constexpr QRgb balaSthana = 0xFFEA580C;
    static constexpr QRgb balaDig = 0xFF0284C7;
    static constexpr QRgb balaKala = 0xFF15803D;
    static constexpr QRgb balaChesta = 0xFF9333EA;
    static constexpr QRgb balaNaisargika = 0xFFD97706;
    static constexpr QRgb balaDrik = 0xFF4F46E5;
    static constexpr QRgb balaAdhipati = 0xFFEA580C;
    static constexpr QRgb balaDrishti = 0xFF15803D;
    static constexpr QRgb balaBar = 0xFF6B121C;
    static constexpr QRgb balaGrid = 0xFFE5DFD3;
    static constexpr QRgb balaPanel = 0xFFFFF8E7;
    static constexpr QRgb balaPanelLine = 0xFFF3DFB2;
    static constexpr QRgb balaHeadRow = 0xFFFAF3E6;
    static constexpr QRgb balaRowSelected = 0xFFFFF3D6;
    static constexpr QRgb balaRowLine = 0xFFEFE7DA;
    static constexpr QRgb balaCardLine = 0xFFE8DCC8;
    static constexpr QRgb balaPage = 0xFF1F0003;
    static constexpr QRgb balaTile = 0xFFFFFCF5;
    static constexpr QRgb balaTileLine = 0xFFF0E4CC;
    static constexpr QRgb successEdge = 0xFF86EFAC;

    // dignity on the dashboard's planet card: own sign and the Lagna row.
    static constexpr QRgb dignityOwnWarm = 0xFFC2410C;
    static constexpr QRgb dignityLagna = 0xFF4338CA;

    // chart: the South and Bengali charts' ascendant and retrograde marks.
    static constexpr QRgb chartAscChip = 0xFFE0E0E0;
    static constexpr QRgb chartRetroChip = 0xFFFDE2E2;
    static constexpr QRgb chartHint = 0x73000000; // black at 45 %
    static constexpr QRgb chartAscCircle = 0x66FFF176; // pale yellow at 40 %
    static constexpr QRgb chartAscText = 0xFFD32F2F;

    // bala: the Varga strength browser's rows and its control bar on maroon.
    static constexpr QRgb balaBrowseOn = 0xFF5C0A12;
    static constexpr QRgb balaBrowseInk = 0xFFF5EDE0;
    static constexpr QRgb balaBrowseFill = 0x10FFFFFF; // white at 6 %
    static constexpr QRgb balaBrowseLine = 0x28FFFFFF; // white at 16 %
    static constexpr QRgb balaControlFill = 0x18FFFFFF; // white at 9 %
    static constexpr QRgb balaControlLine = 0x4DFFFFFF; // white at 30 %

    // Radii.
    static constexpr int radiusSmall = 8;
    static constexpr int radiusButton = 12;
    static constexpr int radiusInput = 12;
    static constexpr int radiusCard = 16;

    // devotional: the temple page's player area.
    static constexpr QRgb playerBlack = 0xFF000000;

    // left-a: the panchang header's drawn dawn (sky, sun, moon, stars, temple skyline).
    static constexpr QRgb dawnSkyTop = 0xFF1C0F33;
    static constexpr QRgb dawnSkyMid = 0xFF5C1A2E;
    static constexpr QRgb dawnHorizon = 0xFFD9772B;
    static constexpr QRgb dawnSun = 0xFFFFC857;
    static constexpr QRgb dawnGlow = 0x66FFB347;
    static constexpr QRgb dawnStar = 0xCCFFF6E0;
    static constexpr QRgb dawnMoon = 0xFFF3E6C4;
    static constexpr QRgb dawnSkyline = 0xFF2A0E14;

    // Spacings.
    static constexpr int spaceXs = 4;
    static constexpr int spaceS = 8;
    static constexpr int spaceM = 12;
    static constexpr int spaceL = 16;
    static constexpr int spaceXl = 24;

    static QColor color(QRgb argb) { return QColor::fromRgba(argb); }
    // The colour with its alpha replaced (0..255).
    static constexpr QRgb withAlpha(QRgb argb, int alpha) { return (argb & 0x00FFFFFFu) | (QRgb(alpha) << 24); }
    // The colour a fraction t (0..1) of the way from a to b, alpha included.
    static QColor mix(const QColor &a, const QColor &b, double t) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t),
                                float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
    }
    // "#AARRGGBB" is not what style sheets read; this gives "rgba(r,g,b,a)".
    static QString css(QRgb argb);
    // The opaque colour `ink` shows as when laid over `ground` (its alpha blended).
    static QRgb over(QRgb ink, QRgb ground);
    // The contrast ratio of two opaque colours (1 .. 21), as readers of text judge it.
    static double contrast(QRgb a, QRgb b);
    // Of `dark` and `light`, the ink that reads better on `ground` (blended first).
    static QRgb readableOn(QRgb ground, QRgb dark = maroon, QRgb light = white);
    // `ink` kept in its hue but deepened (on light grounds) or lightened (on
    // dark ones) until it reads at `needed` : 1 on `ground` (blended first).
    static QRgb inkOn(QRgb ink, QRgb ground, double needed = 4.5);
    // Text below 18 px needs 4.5 : 1 against its ground, larger text 3 : 1.
    static double neededContrast(double pixelSize) { return pixelSize >= 18 ? 3.0 : 4.5; }

    // The look of a label, chip or small button as one style-sheet rule, so
    // views name their colours and sizes instead of writing the rule out.
    struct BoxLook {
        std::optional<QRgb> fill, ink, border; // unset: not part of the rule
        double borderWidth = 1;
        bool borderless = false; // "border: none"
        int radius = -1;         // px; < 0: not part of the rule
        QString padding;         // e.g. "2px 8px"; empty: not part of the rule
        int fontPx = 0;          // 0: the widget's own
        int weight = 0;          // 0: the widget's own
    };
    // "selector { … }" with the look's declarations.
    static QString boxStyle(const QString &selector, const BoxLook &look);
    static QString labelStyle(const BoxLook &look) { return boxStyle(QStringLiteral("QLabel"), look); }
    // The small rounded tag beside a title: a fill, and a rim when given.
    static QString pillStyle(QRgb fill, std::optional<QRgb> border = std::nullopt) {
        return labelStyle({.fill = fill, .border = border, .radius = 9, .padding = QStringLiteral("2px 8px")});
    }
    // A push button's rule, with a fill on hover when one is given.
    static QString buttonStyle(const BoxLook &look, std::optional<QRgb> hoverFill = std::nullopt);

    // Text: the Poppins family when it is loaded, else the platform's sans serif,
    // with Noto fallbacks for the Indic scripts.
    static QString fontFamily();
    static QFont font(int pixelSize, int weight = QFont::Normal, bool italic = false);
    static QString iconFamily() { return QStringLiteral("Material Icons"); }

    // Whether a Poppins face is registered (the font service loads them).
    static bool poppinsLoaded();

    // The application style sheet and palette: the one place of widget defaults.
    static QString styleSheet();
    static void apply(QApplication &app);
    static void installScriptFallbacks();
};

} // namespace vt
