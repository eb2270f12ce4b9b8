// The leaderboard pages' and the shop's texts. Order of every row: English, Russian, French,
// German, Spanish, Portuguese, Arabic, Japanese, Korean, Chinese (simplified), Vietnamese.
#include "localization/language_table.h"

namespace rl::language_tables {
namespace {
using L = LanguageTable::Literals;

// Holds the leaderboard and shop texts in two helpers private to this source, AddTop and AddShop,
// which AddTopShop runs one after the other on the same table. Leaderboard keys start with "top"
// and shop keys with "shop", so the two groups can't collide. Most entries are complete captions,
// but a few are sentence halves placed around an amount, and the shop's package names are a list
// under one key. Item names used here also occur in the other tables and are typed out again
// there, so a renamed item must be changed in each place.
void AddTop(LanguageTable& t) {
    t.Add("topScore",
          L{"SCORE", "ОЧКИ", "SCORE", "PUNKTE", "PUNTOS", "PONTOS", "النتيجة", "スコア", "점수", "分数", "ĐIỂM"});
    // Fallback wording for an entry that has no name to show; it is ordinary translated text, not
    // a marker to compare against.
    t.Add("topNoName", L{"No name", "Без имени", "Sans nom", "Kein Name", "Sin nombre", "Sem nome", "بدون اسم",
                         "名前なし", "이름 없음", "无名", "Không tên"});
    t.Add("topDoubleCoin", L{"Double coins", "Двойные монеты", "Pièces x2", "Doppelte Münzen", "Monedas dobles",
                             "Moedas em dobro", "عملات مضاعفة", "コイン2倍", "코인 2배", "双倍金币", "Nhân đôi xu"});
    t.Add("topLoading", L{"Loading", "Загрузка", "Chargement", "Laden", "Cargando", "Carregando", "جارٍ التحميل",
                          "読み込み中", "로딩 중", "加载中", "Đang tải"});
    // The three rankings, friends, country and world, keep a parallel wording in most languages,
    // so reword them together.
    t.Add("topTopFriend", L{"TOP FRIEND", "ТОП ДРУЗЕЙ", "TOP AMIS", "TOP FREUNDE", "TOP AMIGOS", "TOP AMIGOS",
                            "أفضل الأصدقاء", "フレンド上位", "친구 순위", "好友排行", "TOP BẠN BÈ"});
    t.Add("topTopCountry", L{"TOP COUNTRY", "ТОП СТРАНЫ", "TOP PAYS", "TOP LAND", "TOP PAÍS", "TOP PAÍS",
                             "الأفضل في الدولة", "国内上位", "국가 순위", "国家排行", "TOP QUỐC GIA"});
    t.Add("topTopWorld", L{"TOP WORLD", "ТОП МИРА", "TOP MONDE", "TOP WELT", "TOP MUNDIAL", "TOP MUNDIAL",
                           "الأفضل عالميًا", "世界上位", "세계 순위", "世界排行", "TOP THẾ GIỚI"});
    t.Add("topTopMultiplayer", L{"MULTIPLAYER", "МУЛЬТИПЛЕЕР", "MULTIJOUEUR", "MEHRSPIELER", "MULTIJUGADOR",
                                 "MULTIJOGADOR", "متعدد اللاعبين", "マルチプレイ", "멀티플레이", "多人对战",
                                 "NHIỀU NGƯỜI CHƠI"});
    t.Add("topLoginFacebook", L{"FACEBOOK LOG IN", "ВХОД ЧЕРЕЗ FACEBOOK", "CONNEXION FACEBOOK", "FACEBOOK-LOGIN",
                                "ENTRAR CON FACEBOOK", "ENTRAR COM FACEBOOK", "الدخول عبر فيسبوك",
                                "Facebookでログイン", "Facebook 로그인", "Facebook 登录", "ĐĂNG NHẬP FACEBOOK"});
    // Shown around " 10000 ".
    t.Add("topNoteGetStart", L{"GET", "ПОЛУЧИ", "GAGNE", "HOL DIR", "CONSIGUE", "GANHE", "احصل على", "今すぐ", "즉시",
                               "立即获得", "NHẬN NGAY"});
    // Must be read with topNoteGetStart: Russian gives "ПОЛУЧИ 10000 МОНЕТ СРАЗУ". Japanese,
    // Korean, Chinese and Vietnamese express "immediately" in the first half, so their second half
    // has just the coins, with or without a verb. Changing one half alone can repeat or lose that
    // word.
    t.Add("topNoteGetEnd", L{"COINS IMMEDIATELY", "МОНЕТ СРАЗУ", "PIÈCES TOUT DE SUITE", "MÜNZEN SOFORT",
                             "MONEDAS AL INSTANTE", "MOEDAS NA HORA", "عملة فورًا", "コインをゲット", "코인 획득", "金币",
                             "XU"});
}

// Adds the shop's texts in three groups: section headings and purchase messages first, then the
// item names, then the longer descriptions under keys that start with shopDetail. The groups are
// for the reader alone, since every text is stored under its own key.
void AddShop(LanguageTable& t) {
    t.Add("shopButtonBuy",
          L{"BUY", "КУПИТЬ", "ACHETER", "KAUFEN", "COMPRAR", "COMPRAR", "شراء", "購入", "구매", "购买", "MUA"});
    t.Add("shopBuyItem", L{"ITEMS", "ПРЕДМЕТЫ", "OBJETS", "ITEMS", "OBJETOS", "ITENS", "العناصر", "アイテム", "아이템",
                           "道具", "VẬT PHẨM"});
    t.Add("shopUpgrades", L{"UPGRADES", "УЛУЧШЕНИЯ", "AMÉLIORATIONS", "UPGRADES", "MEJORAS", "MELHORIAS", "الترقيات",
                            "強化", "업그레이드", "升级", "NÂNG CẤP"});
    // Section heading in the plain plural; the word used after an amount is shopEndCoinPurchase,
    // which has another form in Russian and Arabic.
    t.Add("shopBuyCoin",
          L{"COINS", "МОНЕТЫ", "PIÈCES", "MÜNZEN", "MONEDAS", "MOEDAS", "العملات", "コイン", "코인", "金币", "XU"});
    t.Add("shopBuyKey", L{"KEYS", "КЛЮЧИ", "CLÉS", "SCHLÜSSEL", "LLAVES", "CHAVES", "المفاتيح", "カギ", "열쇠", "钥匙",
                          "CHÌA KHÓA"});
    t.Add("shopSingleUse", L{"SINGLE USE", "РАЗОВЫЕ", "USAGE UNIQUE", "EINMALIG", "DE UN USO", "USO ÚNICO",
                             "استخدام واحد", "使い切り", "1회용", "一次性", "DÙNG MỘT LẦN"});
    // Japanese and Korean word this as the number owned, so it suits a count of what the player
    // has and not a sum to pay. The colon is included.
    t.Add("shopTotal", L{"Total:", "Всего:", "Total :", "Gesamt:", "Total:", "Total:", "المجموع:", "所持数:", "보유:",
                         "总计：", "Tổng:"});
    // Tells the player that the item is used up at once and not stored for a later run.
    t.Add("shopUseRight", L{"Use right after purchase", "Сразу после покупки", "S'utilise dès l'achat",
                            "Sofort nach dem Kauf", "Se usa al comprarlo", "Usado logo após a compra",
                            "يُستخدم فور الشراء", "購入後すぐに使用", "구매 즉시 사용", "购买后立即使用",
                            "Dùng ngay sau khi mua"});
    t.Add("shopNotEnough", L{"Not enough coin", "Недостаточно монет", "Pas assez de pièces", "Nicht genug Münzen",
                             "Monedas insuficientes", "Moedas insuficientes", "لا توجد عملات كافية",
                             "コインが足りません", "코인이 부족합니다", "金币不足", "Không đủ xu"});
    // Concerns the level of an upgrade, while shopMaxNumber below concerns the quantity of an
    // item. The texts look alike in several languages, so check the key before reusing one.
    t.Add("shopMaxLevel", L{"Maximum level", "Максимальный уровень", "Niveau maximum", "Höchste Stufe",
                            "Nivel máximo", "Nível máximo", "المستوى الأقصى", "最大レベル", "최대 레벨", "已达最高等级",
                            "Cấp tối đa"});
    t.Add("shopMaxNumber", L{"Maximum number", "Максимум", "Quantité maximale", "Höchstanzahl", "Cantidad máxima",
                             "Quantidade máxima", "الحد الأقصى للعدد", "最大数", "최대 수량", "已达上限",
                             "Số lượng tối đa"});
    // Three sizes in rising order: index 0 is small, 1 big, 2 lavish. The names say nothing of
    // coins or keys or of an amount, so they fit any kind of pack, but swapping rows would label a
    // pack with the wrong size.
    t.AddNested("shopPackage",
                std::vector<L>{
                    L{"SMALL PACKAGE", "МАЛЫЙ НАБОР", "PETIT PACK", "KLEINES PAKET", "PAQUETE PEQUEÑO",
                      "PACOTE PEQUENO", "حزمة صغيرة", "スモールパック", "소형 패키지", "小礼包", "GÓI NHỎ"},
                    L{"BIG PACKAGE", "БОЛЬШОЙ НАБОР", "GRAND PACK", "GROSSES PAKET", "PAQUETE GRANDE",
                      "PACOTE GRANDE", "حزمة كبيرة", "ビッグパック", "대형 패키지", "大礼包", "GÓI LỚN"},
                    L{"LAVISH PACKAGE", "ЩЕДРЫЙ НАБОР", "PACK GÉNÉREUX", "LUXUSPAKET", "PAQUETE DE LUJO",
                      "PACOTE DE LUXO", "حزمة فاخرة", "ゴージャスパック", "호화 패키지", "豪华礼包", "GÓI XA HOA"},
                });
    // Shown around the pack's amount: "You get 5000 coins".
    t.Add("shopStartPurchase", L{"You get", "Ты получишь", "Tu reçois", "Du erhältst", "Recibes", "Você recebe",
                                 "ستحصل على", "獲得:", "획득:", "获得", "Bạn nhận được"});
    // Closes the sentence opened by shopStartPurchase, in Russian "Ты получишь 5000 монет".
    // Neither half has a space at the joint, so the spaces around the amount have to come from the
    // code that joins them.
    t.Add("shopEndCoinPurchase", L{"coins", "монет", "pièces", "Münzen", "monedas", "moedas", "عملة", "コイン", "코인",
                                   "金币", "xu"});
    // The other ending for the same opening, used for key packs. It follows a number, hence
    // Russian ключей and not the КЛЮЧИ of the shopBuyKey heading.
    t.Add("shopEndKeysPurchase", L{"keys", "ключей", "clés", "Schlüssel", "llaves", "chaves", "مفتاح", "カギ", "열쇠",
                                   "钥匙", "chìa khóa"});
    // The same item as in otherNameItemBonus, but Arabic has the definite article here and not
    // there, so the rows are not exact copies. The same goes for shopHeadStart.
    t.Add("shopHoverboard", L{"HOVERBOARD", "ХОВЕРБОРД", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD",
                              "اللوح الطائر", "ホバーボード", "호버보드", "悬浮滑板", "VÁN BAY"});
    t.Add("shopChestBox", L{"MYSTERY BOX", "ТАЙНЫЙ ЯЩИК", "BOÎTE MYSTÈRE", "ÜBERRASCHUNGSBOX", "CAJA MISTERIOSA",
                            "CAIXA MISTERIOSA", "الصندوق الغامض", "ミステリーボックス", "미스터리 박스", "神秘宝箱",
                            "HỘP BÍ ẨN"});
    t.Add("shopHeadStart", L{"HEADSTART", "РЫВОК", "DÉPART ÉCLAIR", "BLITZSTART", "ARRANQUE", "LARGADA",
                             "البداية السريعة", "ヘッドスタート", "헤드스타트", "冲刺起跑", "KHỞI ĐẦU NHANH"});
    t.Add("shopScoreBooster", L{"SCOREBOOSTER", "УСИЛИТЕЛЬ ОЧКОВ", "BOOST DE SCORE", "PUNKTEBOOSTER", "POTENCIADOR",
                                "TURBO DE PONTOS", "معزز النقاط", "スコアブースター", "점수 부스터", "分数加成",
                                "TĂNG ĐIỂM"});
    t.Add("shopJetpack", L{"JETPACK", "ДЖЕТПАК", "JETPACK", "JETPACK", "JETPACK", "JETPACK", "حقيبة نفاثة",
                           "ジェットパック", "제트팩", "喷气背包", "BALO PHẢN LỰC"});
    t.Add("shopSneaker", L{"SUPER SNEAKERS", "СУПЕРКРОССОВКИ", "SUPER BASKETS", "SUPERSCHUHE", "SUPERZAPATILLAS",
                           "SUPERTÊNIS", "الحذاء الخارق", "スーパースニーカー", "슈퍼 운동화", "超级跑鞋",
                           "GIÀY SIÊU NHẢY"});
    // Russian, French, Spanish, Portuguese and Vietnamese say just "magnet", which keeps the
    // caption short; the full name is not needed to tell it from the other items.
    t.Add("shopCoinMagnet", L{"COIN MAGNET", "МАГНИТ", "AIMANT", "MÜNZMAGNET", "IMÁN", "ÍMÃ", "مغناطيس العملات",
                              "コインマグネット", "코인 자석", "金币磁铁", "NAM CHÂM"});
    // The factor of two is part of the name, written as 2X, X2 or, in Chinese, as a word without a
    // digit. A different factor would need new text in every row.
    t.Add("shop2xMultiplier", L{"2X MULTIPLIER", "МНОЖИТЕЛЬ X2", "MULTIPLICATEUR X2", "2X-MULTIPLIKATOR",
                                "MULTIPLICADOR X2", "MULTIPLICADOR 2X", "مضاعف ×2", "2倍マルチプライヤー", "2배 배수",
                                "双倍乘数", "NHÂN ĐIỂM X2"});
    t.Add("shopHoverbike", L{"HOVERBIKE", "ХОВЕРБАЙК", "HOVERBIKE", "HOVERBIKE", "HOVERBIKE", "HOVERBIKE",
                             "الدراجة الطائرة", "ホバーバイク", "호버바이크", "悬浮摩托", "XE BAY"});
    // One description for all upgrades: it names no item, so it holds only for those whose effect
    // has a duration.
    t.Add("shopDetailUpgrades",
          L{"Each upgrade makes the power-up last longer.", "Каждое улучшение продлевает действие бонуса.",
            "Chaque amélioration fait durer le bonus plus longtemps.", "Jedes Upgrade verlängert die Wirkung des Extras.",
            "Cada mejora hace que el potenciador dure más.", "Cada melhoria faz o poder durar mais.",
            "كل ترقية تطيل مدة القوة الإضافية.", "強化するたびにパワーアップの効果時間が延びます。",
            "업그레이드할 때마다 파워업 지속 시간이 늘어납니다.", "每次升级都会延长道具的持续时间。",
            "Mỗi lần nâng cấp giúp vật phẩm kéo dài hơn."});
    // States a rule of the game, one crash per board, in words or digits depending on the
    // language. If that rule changes, all eleven rows have to follow. The double tap matches the
    // hint in playUseHoverboard.
    t.Add("shopDetailHoverboard",
          L{"Double tap while running to ride it. It saves you from one crash.",
            "Коснись дважды во время бега, чтобы встать на него. Спасает от одного столкновения.",
            "Touche deux fois en courant pour le prendre. Il te protège d'une chute.",
            "Tippe beim Laufen doppelt, um es zu fahren. Es rettet dich bei einem Crash.",
            "Toca dos veces mientras corres para montarlo. Te salva de un choque.",
            "Toque duas vezes enquanto corre para usá-lo. Ele te salva de uma batida.",
            "انقر مرتين أثناء الجري لركوبه. ينقذك من اصطدام واحد.",
            "走行中にダブルタップで乗れます。1回の衝突から守ってくれます。",
            "달리는 중 더블 탭하면 탈 수 있습니다. 한 번의 충돌을 막아 줍니다.", "奔跑时双击即可乘上。可抵挡一次撞击。",
            "Chạm hai lần khi đang chạy để lướt ván. Ván giúp bạn thoát một lần va chạm."});
    // Mind the spelling of the key: the b is small here but capital in shopChestBox, so this key
    // can't be formed by putting a prefix on the item's name.
    t.Add("shopDetailChestbox",
          L{"Open it for a random prize.", "Открой его и получи случайный приз.", "Ouvre-la pour gagner un prix surprise.",
            "Öffne sie für einen zufälligen Preis.", "Ábrela para ganar un premio al azar.",
            "Abra para ganhar um prêmio aleatório.", "افتحه لتحصل على جائزة عشوائية.", "開けるとランダムな賞品がもらえます。",
            "열면 무작위 상품을 받을 수 있습니다.", "打开可获得随机奖品。", "Mở hộp để nhận phần thưởng ngẫu nhiên."});
    // Describes the headstart through the HOVERBIKE, so its name must stay in step with
    // shopHoverbike; Russian inflects it, which rules out pasting the name in. As with the box,
    // the key's capitals differ from shopHeadStart.
    t.Add("shopDetailHeadstart",
          L{"Start your run flying on the HOVERBIKE.", "Начни забег в полёте на ХОВЕРБАЙКЕ.",
            "Commence ta course en volant sur le HOVERBIKE.", "Starte deinen Lauf fliegend auf dem HOVERBIKE.",
            "Empieza tu carrera volando en la HOVERBIKE.", "Comece sua corrida voando na HOVERBIKE.",
            "ابدأ جريك طائرًا على الدراجة الطائرة.", "ホバーバイクで空を飛びながらスタート。",
            "호버바이크를 타고 날면서 달리기를 시작하세요.", "乘着悬浮摩托飞行开局。",
            "Bắt đầu lượt chạy bằng cách bay trên XE BAY."});
    // Names no figure for the multiplier, so the text stays true if the size of the boost changes.
    t.Add("shopDetailScoreBooster",
          L{"Start your run with a higher score multiplier.", "Начни забег с повышенным множителем очков.",
            "Commence ta course avec un multiplicateur de score plus élevé.",
            "Starte deinen Lauf mit einem höheren Punktemultiplikator.",
            "Empieza tu carrera con un multiplicador de puntos mayor.",
            "Comece sua corrida com um multiplicador de pontos maior.", "ابدأ جريك بمضاعف نقاط أعلى.",
            "スコア倍率を上げた状態でスタート。", "더 높은 점수 배수로 달리기를 시작하세요.", "以更高的分数倍率开始奔跑。",
            "Bắt đầu lượt chạy với hệ số điểm cao hơn."});
}

}  // namespace

// The one entry point for both groups. The calls don't depend on each other, as neither helper
// reads what the other has added.
void AddTopShop(LanguageTable& t) {
    AddTop(t);
    AddShop(t);
}

}  // namespace rl::language_tables
