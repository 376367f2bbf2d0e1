/*
 * Keeps one constant set of texts per language and builds the pop-up's description sentence from
 * the chosen set. The sets hold just pointers to string literals, so they need no set-up at run
 * time and the reference that For returns stays valid for the whole program. Their values are
 * given by position, in the field order of the struct, so a new field has to be added at the same
 * place in each set. The sentence parts carry their own spaces, because Description joins them
 * without adding any.
 */
#include "game/consent/PrivacyTexts.h"

namespace game {

namespace {

using engine::SystemLanguage;

// clang-format off
const PrivacyTexts kCzech{"Zdravíme!", "PŘIJMOUT A POKRAČOVAT", "Neprodávat/sdílet/cílit na mé osobní údaje",
    "Kliknutím na tlačítko „Přijmout a pokračovat“ souhlasíte s tím, že jste si přečetli naše ",
    "Podmínky používání", " a ", "Osobní údaje", " a souhlasíte s nimi.", "Nastavení soukromí"};
// The full stop belongs to the privacy label here, so it is part of the link and the trailer is
// empty. The joining text has its own "notre", since the plural "nos" of the lead-in does not fit
// the singular "politique".
const PrivacyTexts kFrench{"Bienvenue !", "ACCEPTER ET CONTINUER", "Ne pas vendre/partager/cibler mes informations personnelles",
    "En touchant Accepter et continuer, vous confirmez que vous avez lu et que vous acceptez nos ",
    "conditions d’utilisation", " et notre ", "politique de confidentialité.", "", "Paramètres de confidentialité"};
// The German verb comes after both links, so the trailer carries it together with the full stop,
// and the privacy label has none.
const PrivacyTexts kGerman{"Herzlich willkommen!", "AKZEPTIEREN UND FORTFAHREN", "Meine persönlichen Informationen nicht verkaufen/teilen/zielen",
    "Indem du auf „Akzeptieren und fortfahren“ tippst, bestätigst du, dass du unsere ",
    "Nutzungsbedingungen", " und ", "Datenschutzerklärung", " akzeptierst.", "Datenschutzeinstellungen"};
const PrivacyTexts kIndonesian{"Selamat datang!", "TERIMA DAN LANJUTKAN", "Jangan menjual/membagikan/menarget informasi pribadi saya",
    "Dengan menekan tombol Terima dan Lanjutkan, Anda mengonfirmasi bahwa Anda telah meninjau dan menerima ",
    "Syarat Penggunaan", " dan ", "Kebijakan Privasi.", "", "Pengaturan Privasi"};
const PrivacyTexts kItalian{"Ti diamo il benvenuto!", "ACCETTA E CONTINUA", "Non vendere/condividere/mirare le mie informazioni personali",
    "Toccando Accetta e Continua, confermi di aver letto e accettato le nostre ",
    "Condizioni di Utilizzo", " e ", "Normativa sulla Privacy.", "", "Impostazioni privacy"};
// "Politykę" is in the case that "zgodę na" in the lead-in asks for, so a change to the lead-in
// may need other label endings.
const PrivacyTexts kPolish{"Witaj!", "ZAAKCEPTUJ I KONTYNUUJ", "Nie sprzedawać/dzielić się/docierać do moich danych osobowych",
    "Naciskając przycisk Zaakceptuj i kontynuuj, potwierdzasz, że znasz i wyrażasz zgodę na nasze ",
    "Warunki użytkowania", " oraz ", "Politykę prywatności.", "", "Ustawienia prywatności"};
const PrivacyTexts kPortuguese{"Bem-vindo!", "ACEITAR E CONTINUAR", "Não vender/compartilhar/direcionar minhas informações pessoais",
    "Ao clicar em Aceitar e Continuar, você confirma que leu e aceitou nossos ",
    "Termos de Uso", " e ", "Política de Privacidade.", "", "Configurações de privacidade"};
// Both labels are declined to follow "с нашими" in the lead-in and do not read as titles on their
// own.
const PrivacyTexts kRussian{"Добро пожаловать!", "ПРИНЯТЬ И ПРОДОЛЖИТЬ", "Не продавать/разглашать/нацеливать мои личные данные",
    "Нажав принять и продолжить, вы подтверждаете что ознакомились и согласились с нашими ",
    "Условиями использования", " и ", "Политикой конфиденциальности.", "", "Настройки конфиденциальности"};
// The joining text repeats the possessive as "nuestra", because "nuestros" agrees with "Términos"
// and not with "Política".
const PrivacyTexts kSpanish{"¡Te damos la bienvenida!", "ACEPTAR Y CONTINUAR", "No vender/compartir/dirigir mi información personal",
    "Al tocar Aceptar y continuar, confirmas que leíste y aceptaste nuestros ",
    "Términos de uso", " y nuestra ", "Política de privacidad.", "", "Configuración de privacidad"};
// The possessive "của chúng tôi" follows the nouns in Vietnamese, so it stands in the trailer,
// after the second link.
const PrivacyTexts kVietnamese{"Xin chào!", "CHẤP NHẬN VÀ TIẾP TỤC", "Không bán/chia sẻ/nhắm mục tiêu thông tin cá nhân của tôi",
    "Bằng cách nhấn vào Chấp nhận và Tiếp tục, bạn xác nhận rằng mình đã xem và chấp nhận ",
    "Điều khoản Sử dụng", " và ", "Chính sách Bảo mật", " của chúng tôi.", "Cài đặt quyền riêng tư "};
// Also the set that For returns for a language without a case of its own.
const PrivacyTexts kEnglish{"Welcome!", "ACCEPT AND CONTINUE", "Do not sell/share/target my personal information",
    "By tapping Accept and Continue, you are confirming that you reviewed and accepted our ",
    "Terms of Use", " and ", "Privacy Policy", "", "Privacy Settings"};
// clang-format on

std::string Link(const std::string& url, const char* label) {
    // The link id is what a tap on the description label opens as an address. The url is put
    // between double quotes unchanged, so it must not contain one itself.
    return "<link=\"" + url + "\"><color=#E54C5D>" + label + "</color></link>";
}

}  // namespace

const PrivacyTexts& PrivacyTexts::For(SystemLanguage language) {
    // A new language needs both a constant above and a case here; without the case it falls
    // through to English.
    switch (language) {
        case SystemLanguage::Czech: return kCzech;
        case SystemLanguage::French: return kFrench;
        case SystemLanguage::German: return kGerman;
        case SystemLanguage::Indonesian: return kIndonesian;
        case SystemLanguage::Italian: return kItalian;
        case SystemLanguage::Polish: return kPolish;
        case SystemLanguage::Portuguese: return kPortuguese;
        case SystemLanguage::Russian: return kRussian;
        case SystemLanguage::Spanish: return kSpanish;
        case SystemLanguage::Vietnamese: return kVietnamese;
        default: return kEnglish;
    }
}

std::string PrivacyTexts::Description(const std::string& termsUrl, const std::string& privacyUrl) const {
    // In English the end reads "accepted our Terms of Use and Privacy Policy", with an empty
    // trailer. Link returns a std::string, which is what lets the plain character pointers be
    // joined with +.
    return leadIn + Link(termsUrl, termsLabel) + joining + Link(privacyUrl, privacyLabel) + trailer;
}

}  // namespace game
