/*
** tokenTable.h: the token table and the synonym table of a specification
** scanner.
**
** Both languages keep one pair each, built from the one template below;
** the traits give each twin its messages and its few differences.  Both
** tables are arrays indexed by the interned text: a token slot holds the
** one token of that text (the table owns it), a synonym slot the text the
** synonym stands for (0: no synonym).
**
** A token whose text the extension character rewrote stands in two slots,
** the old text's (earlier synonyms name it) and the new one's; it is freed
** once, from the slot of its current text.
*/
#ifndef GARVEK_TOKENTABLE_H
#define GARVEK_TOKENTABLE_H

#include "basic.h"
#include "lsymbol.h"
#include "ltoken.h"
#include "llerror.h"
#include "message.h"

/* Reports the failed check of a table (an internal error; the run goes
** on). */
inline void tokenTable_failed(const char *what) {
  llbug(message("llassert failed: %s", what));
}

template <class Traits>
class specTokenTable {
 public:
  /* Token table. */
  void reset(void) { m_count = 0; }

  void cleanup(void) {
    if (m_tokens == NULL) return;
    for (size_t i = 0; i < m_count; i++) {
      ltoken tok = m_tokens[i];
      if (tok != NULL && ltoken_getText(tok) == (lsymbol)i) ltoken_free(tok);
    }
    sfree(m_tokens);
    m_tokens = NULL;
    m_count = 0;
  }

  ltoken reserve(int code, const char *text) {
    return insert(code, lsymbol_fromChars(text), lsymbol_undefined, true);
  }

  ltoken insert(int code, lsymbol sym, lsymbol raw, bool predefined) {
    while (sym >= m_count) growTokens();
    if (m_tokens[sym] != NULL) return m_tokens[sym];
    ltoken tok = ltoken_create(code, sym);
    ltoken_setRawText(tok, raw);
    ltoken_setDefined(tok, predefined);
    m_tokens[sym] = tok;
    return tok;
  }

  ltoken get(lsymbol sym) {
    if (sym >= m_count) {
      if (Traits::fyx) {
        llbug(message("FYXGetToken: bad argument"));
        return m_count > 0 ? m_tokens[0] : NULL;
      }
      tokenTable_failed("sym < MaxToken");
      return NULL;
    }
    return m_tokens[sym];
  }

  void update(int code, lsymbol sym, bool predefined) {
    ltoken tok = sym < m_count ? m_tokens[sym] : NULL;
    if (tok == NULL) {
      if (Traits::fyx) {
        llerror_fatalBug(message("FYXUpdateToken: token not in table: %d, text: %s", code,
                                 lsymbol_toCharsSafe(sym)));
      }
      llerror_fatalBug(message("KVIUpdateToken: %s", lsymbol_toCharsSafe(sym)));
    }
    ltoken_setCode(tok, code);
    ltoken_setDefined(tok, predefined);
  }

  void setHasSyn(lsymbol sym, bool on) {
    ltoken tok = sym < m_count ? m_tokens[sym] : NULL;
    if (tok == NULL) {
      if (Traits::fyx) {
        llbug(message("FYXSetTokenHasSyn: null token"));
        return;
      }
      llerror_fatalBug(message("KVISetTokenHasSyn: null token (%d)", (int)sym));
    }
    ltoken_setHasSyn(tok, on);
  }

  /* The token of oldSym takes newSym as its text and its slot; the old slot
  ** keeps pointing at it. */
  void rekey(lsymbol oldSym, lsymbol newSym) {
    if (oldSym >= m_count || m_tokens[oldSym] == NULL || oldSym == newSym) return;
    ltoken tok = m_tokens[oldSym];
    while (newSym >= m_count) growTokens();
    ltoken there = m_tokens[newSym];
    if (there != NULL && there != tok) {
      if (ltoken_getText(there) == newSym) {
        ltoken_free(there);
      }
    }
    m_tokens[newSym] = tok;
    ltoken_setText(tok, newSym);
  }

  size_t tokenSlots(void) const { return m_count; }

  /* Synonym table. */
  void synInit(void) {
    sfree(m_syn);
    m_syn = NULL;
    m_synCount = 0;
    if (Traits::fyx) {
      m_syn = dnewArray(lsymbol, 256);
      m_synCount = 256;
    }
  }

  void synCleanup(void) {
    sfree(m_syn);
    m_syn = NULL;
    m_synCount = 0;
  }

  bool isSyn(lsymbol sym) const { return sym < m_synCount && m_syn[sym] != 0; }

  ltoken getSyn(lsymbol sym) {
    if (sym >= m_synCount) {
      if (Traits::fyx) {
        tokenTable_failed("sym < SynTableEntries");
      } else {
        llbug(message("KVIGetSyn: bad argument"));
      }
      return NULL;
    }
    lsymbol target = m_syn[sym];
    return target < m_count ? m_tokens[target] : NULL;
  }

  void addSyn(lsymbol ntok, lsymbol oldSym) {
    if (ntok >= m_synCount) {
      if (Traits::fyx) growSyn(ntok + 1);
      else while (ntok >= m_synCount) growSynDoubling();
    }
    if (m_syn[ntok] != 0) {
      llbug(message("%s", Traits::fyx ? "FYXAddSyn: duplicate SynTable entry" : "KVIAddSyn: invalid argument"));
      return;
    }
    m_syn[ntok] = oldSym;
    setHasSyn(oldSym, true);
  }

  /* The FYX synonym table's growth to cover goal slots.  The slot count at
  ** least doubles (the table may be asked for many synonyms). */
  void growSyn(size_t goal) {
    if (m_synCount >= goal) {
      llbug(message("SynTable_grow: goal size is smaller than oldSize"));
      return;
    }
    size_t step = m_synCount < 256 ? 256 : m_synCount;
    size_t size = m_synCount + step;
    if (size < goal) size = goal;
    resizeSyn(size);
  }

  size_t synSlots(void) const { return m_synCount; }

 private:
  void growTokens(void) {
    if (m_count == 0 && m_tokens != NULL) {
      tokenTable_failed(Traits::fyx ? "TokenTable == NULL" : "KVITokenTable == NULL");
      cleanupStorageOnly();
    }
    size_t size = m_count == 0 ? 1024 : 2 * m_count;
    ltoken *fresh = dnewArray(ltoken, size);
    if (m_count > 0) {
      if (m_tokens == NULL) {
        tokenTable_failed(Traits::fyx ? "oldTokenTable != NULL" : "oldKVITokenTable != NULL");
      } else {
        memcpy(fresh, m_tokens, sizeof(ltoken) * m_count);
      }
    }
    sfree(m_tokens);
    m_tokens = fresh;
    m_count = size;
  }

  void cleanupStorageOnly(void) {
    sfree(m_tokens);
    m_tokens = NULL;
  }

  void growSynDoubling(void) {
    resizeSyn(m_synCount == 0 ? 1024 : 2 * m_synCount);
  }

  void resizeSyn(size_t size) {
    lsymbol *fresh = dnewArray(lsymbol, size);
    if (m_synCount > 0) {
      if (m_syn == NULL) tokenTable_failed("oldSynTable != NULL");
      else memcpy(fresh, m_syn, sizeof(lsymbol) * m_synCount);
    }
    sfree(m_syn);
    m_syn = fresh;
    m_synCount = size;
  }

  ltoken *m_tokens = NULL;
  size_t m_count = 0;
  lsymbol *m_syn = NULL;
  size_t m_synCount = 0;
};

struct kviTableTraits {
  static constexpr bool fyx = false;
};
struct fyxTableTraits {
  static constexpr bool fyx = true;
};

#endif
