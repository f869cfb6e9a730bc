#pragma once
// Fixed texts that the clients' preprinted forms expect: place words, firm names and plant numbers.
// They belong to the installations, not to the layouts' logic.

namespace karvo::certificados {

inline constexpr char kLocalMorlaven[] = "MORLAVEN";
inline constexpr char kMarcaGrendola[] = "GRENDOLA";
inline constexpr char kSifGrendola[] = "S.I.F.: 2741";
inline constexpr char kNomeSiskarn[] = "SISKARN";

// The sender "MOLVESTRA" ships for the firm of company code 3 under this legal name.
inline constexpr char kRemetenteMolvestra[] = "MOLVESTRA";
inline constexpr int kEmpresaMolvestra = 3;
inline constexpr char kEmbarcadorMolvestra[] = "MOLVESTRA INDUSTRIA DE CARNES LTDA";

inline constexpr char kFirmaKelvarno[] = "FRIGORIFICO KELVARNO LTDA - S.I.F.: 3158";

inline constexpr char kEmbarcadorHendravalEmpresa2[] = "HENDRAVAL ALIMENTOS S.A.";
inline constexpr char kEmbarcadorHendravalEmpresa6[] = "HENDRAVAL CARNES DO NORTE LTDA";

inline constexpr char kRemetentePelistro[] = "PELISTRO FRIGORIFICO LTDA";

} // namespace karvo::certificados
